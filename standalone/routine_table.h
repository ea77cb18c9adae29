#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zolk/standalone.h"

namespace zolk::standalone {

// Everything that is known by name, in any letter case: routines, programs and libraries. Once a
// name has been seen, looking it up allocates nothing and makes no system call.
class RoutineTable {
 public:
  struct Entry {
    zolk_routine routine{};    // without a function if none is known
    bool initialised = false;  // entered since the run began, or since its release
    bool running = false;
  };

  explicit RoutineTable(std::filesystem::path library_folder)
      : library_folder_(std::move(library_folder)) {}

  // The entry lasts as long as the table.
  Entry& operator[](std::string_view name);

  // The same, after looking through the loaded libraries if it has no routine yet.
  Entry& Resolve(std::string_view name);

  // Makes the functions that a library of the library folder exports under upper-case names
  // callable. Returns false if it cannot be loaded; a name is tried only once.
  bool Load(std::string_view file_name);

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  template <typename Value>
  using NameMap = std::unordered_map<std::string, Value, NameHash, NameEqual>;

  const std::filesystem::path library_folder_;
  NameMap<Entry> entries_;
  NameMap<bool> tried_libraries_;
  std::vector<void*> libraries_;  // never unloaded
};

}  // namespace zolk::standalone
