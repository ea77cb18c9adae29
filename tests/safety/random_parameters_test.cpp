// Every parameter is a heap block of exactly its size, so that the sanitizer sees any step outside.
#include <algorithm>
#include <random>

#include "tests/support/file_access_programs.h"
#include "tests/support/storeroom.h"

namespace zolk::test {
namespace {

using Bytes = std::vector<char>;

class RandomParameters : public StoreroomTest, public testing::WithParamInterface<unsigned> {
 protected:
  std::size_t Below(std::size_t limit) { return random_() % limit; }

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

  // Begins with the entity, so that the listings come across it.
  Bytes Record(std::size_t length) {
    return Spoilt("0001" + std::string(length - 4, "019"[Below(3)]));
  }

  std::int64_t Number() {
    return static_cast<std::int64_t>(random_() >> 1) % PowerOfTen(Below(17));
  }

  void CallWith(const char* program, std::vector<Bytes> parameters) {
    std::vector<void*> arguments{&area_};
    for (Bytes& parameter : parameters) arguments.push_back(parameter.data());
    const std::size_t before = finished_;
    zolk_call(program, arguments.data(), static_cast<std::int32_t>(arguments.size()));
    EXPECT_GT(finished_, before) << program;
  }

  void CallFileAccess(const FileAccessProgram& program) {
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
    CallWith(program.id, parameters);
  }

  void CallOthers() {
    article_.valuation_code[0] = "123 "[Below(4)];
    const auto goods = [&] { return Goods{Number(), Below(2) == 0 ? 0 : Number(), -Number()}; };
    const auto post = [&](const char* program, std::string_view record,
                          const MovementTypeRecord& type) {
      CallWith(program, {Spoilt(record), Spoilt(BytesOf(type)), Spoilt(BytesOf(location_)),
                         Spoilt(BytesOf(article_))});
    };
    for (int i = 0; i < 4; ++i) {
      post("ZOLKR16", BytesOf(ReceiptOf(goods())), purchase_);
      post("ZOLKR22", BytesOf(IssueOf(goods())), consumption_);
    }
    const Binary16 length = Number() % 600;
    CallWith("ZOLKR01",
             {Spoilt("CALLER  "), Spoilt(Padded(kFileAccessPrograms[Below(17)].id, 8)),
              Spoilt(Padded("NEW", 44)), Spoilt(BytesOf(length)), Spoilt("  "), Spoilt("  ")});
    CallWith("ZOLKT03A", {});
    CallWith("ZOLKT10A", {Spoilt(Padded("WORK", 42))});
    CallWith("ZOLKT33A", {Spoilt(Padded("SUMMARY", 100))});
  }

  std::mt19937_64 random_{GetParam()};
  std::size_t finished_ = 0;
};

TEST_P(RandomParameters, CauseNoCrashNoHangAndNoStrayWrite) {
  Watch("PLOMA04", [&](Arguments) { ++finished_; });
  const std::string sound_area(BytesOf(area_));
  zolk_enter("TEST");
  for (int round = 0; round < 60; ++round) {
    std::ranges::copy(Spoilt(sound_area), reinterpret_cast<char*>(&area_));
    for (const FileAccessProgram& program : kFileAccessPrograms) {
      for (int i = 0; i < 4; ++i) CallFileAccess(program);
    }
    CallOthers();
  }
  zolk_leave();
  EXPECT_GT(Movements().size(), 50);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomParameters, testing::Range(0U, 6U));

}  // namespace
}  // namespace zolk::test
