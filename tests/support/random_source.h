// Random parameters for the programs. A seed gives the same ones on every compiler and machine, so
// no expression draws twice unless its order is fixed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/fields.h"
#include "tests/support/file_access_programs.h"

namespace zolk::test {

using Bytes = std::vector<char>;

class RandomSource {
 public:
  explicit RandomSource(unsigned seed) : random_(seed) {}

  std::size_t Below(std::size_t limit) { return static_cast<std::size_t>(random_() % limit); }

  // Every length up to `digits` is as likely as any other.
  std::int64_t Number(std::size_t digits = 16) {
    const std::int64_t limit = PowerOfTen(Below(digits + 1));
    return static_cast<std::int64_t>(random_() >> 1) % limit;
  }

  // Mere noise would be turned away at the door, so a parameter starts out plausible and has none,
  // a few or all of its bytes spoilt.
  Bytes Spoilt(std::string_view plausible) {
    Bytes bytes(plausible.begin(), plausible.end());
    const std::size_t odds = std::array<std::size_t, 6>{0, 0, 0, 60, 8, 1}[Below(6)];
    for (char& byte : bytes) {
      if (odds != 0 && Below(odds) == 0)
        byte = static_cast<char>(Below(2) == 0 ? random_() : '0' + Below(10));
    }
    return bytes;
  }

  // All of the program's parameters but the common area.
  std::vector<Bytes> RequestFor(const FileAccessProgram& program) {
    constexpr std::int64_t kOperations[] = {0, 1, 2, 2, 2, 2, 3, 3, 4, 5, 6, 9, 9, 14, 22, 23, 27};
    std::vector parameters{Spoilt(Digits<5>(kOperations[Below(std::size(kOperations))]).view()),
                           Record(program.record_length)};
    for (const Spans& key : std::span(program.key_paths).subspan(1)) {
      std::size_t length = 0;
      for (const auto& segment : key) length += segment.second;
      parameters.push_back(Record(length));
    }
    parameters.push_back(Spoilt("0000000"));
    parameters.push_back(Spoilt(Digits<4>(Below(2) == 0 ? 0 : Number() % 6).view()));
    parameters.push_back(Spoilt(Below(4) == 0 ? "00r" : "000"));
    return parameters;
  }

 private:
  // Begins with the entity, so that the listings come across it.
  Bytes Record(std::size_t length) {
    return Spoilt("0001" + std::string(length - 4, "019"[Below(3)]));
  }

  std::mt19937_64 random_;
};

}  // namespace zolk::test
