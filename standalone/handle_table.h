#pragma once

#include <cstdint>
#include <random>
#include <unordered_map>
#include <utility>

namespace zolk::standalone {

// Open files, under tokens that callers keep in their own control blocks. A token is only ever
// looked up, and tokens start at random, so a block that is blank, closed or left from another run
// finds nothing.
template <typename File>
class HandleTable {
 public:
  std::uintptr_t Add(File file) {
    files_.emplace(++last_token_, std::move(file));
    return last_token_;
  }

  File* Find(std::uintptr_t token) {
    const auto entry = files_.find(token);
    return entry == files_.end() ? nullptr : &entry->second;
  }

  void Remove(std::uintptr_t token) { files_.erase(token); }

 private:
  static std::uintptr_t RandomToken() {
    std::random_device source;
    return std::uniform_int_distribution<std::uintptr_t>()(source);
  }

  std::unordered_map<std::uintptr_t, File> files_;
  std::uintptr_t last_token_ = RandomToken();
};

}  // namespace zolk::standalone
