/*
 * Keeps routines by name and looks for missing ones in the libraries that Load has opened. Resolve
 * goes through those libraries in the order of loading, and only while the entry has no function,
 * so a routine already in the table wins over an exported one. An exported function is stored with
 * CallExported, which spreads the argument array over separate parameters.
 */
#include "standalone/routine_table.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "standalone/failure.h"
#include "standalone/text.h"

namespace zolk::standalone {
namespace {

// The accounting hand-off has the longest parameter list.
constexpr std::size_t kMaxArguments = 16;

// The number is ignored. It lets a pack of indexes expand into as many void* parameters.
template <std::size_t>
using Pointer = void*;

template <std::size_t... kIndex>
std::int32_t Spread(void* function, [[maybe_unused]] void* const* arguments,
                    std::index_sequence<kIndex...>) {
  // With the indexes 0, 1 and 2, the function is called as one that takes three pointers and
  // returns a std::int32_t.
  return reinterpret_cast<std::int32_t (*)(Pointer<kIndex>...)>(function)(arguments[kIndex]...);
}

template <std::size_t... kCount>
constexpr auto MakeSpreaders(std::index_sequence<kCount...>) {
  // The plus turns each lambda into a plain function pointer. The lambdas have types of their own
  // and could not share an array otherwise.
  return std::array{+[](void* function, void* const* arguments) {
    return Spread(function, arguments, std::make_index_sequence<kCount>());
  }...};
}

// Calls a library's function, which takes each argument as a parameter of its own.
std::int32_t CallExported(void* function, void* const* arguments, std::int32_t count) {
  // A call without arguments needs a spreader too, so counts from 0 to 16 make 17 of them.
  static constexpr auto kSpreaders = MakeSpreaders(std::make_index_sequence<kMaxArguments + 1>());
  const auto index = static_cast<std::size_t>(count);
  if (index > kMaxArguments) throw Failure("a call has too many arguments");
  return kSpreaders[index](function, arguments);
}

}  // namespace

RoutineTable::Entry& RoutineTable::operator[](std::string_view name) {
  const auto known = entries_.find(name);
  // Entries of an unordered_map stay in place when it grows, and Run relies on that by keeping
  // pointers to them.
  return known != entries_.end() ? known->second : entries_[std::string(name)];
}

RoutineTable::Entry& RoutineTable::Resolve(std::string_view name) {
  Entry& entry = (*this)[name];
  for (auto library = libraries_.begin();
       entry.routine.function == nullptr && library != libraries_.end(); ++library) {
    void* const function = ::dlsym(*library, UpperCase(name).c_str());
    // A name found nowhere keeps its empty entry, so a library that is loaded later can still
    // supply it.
    if (function != nullptr) entry.routine = {CallExported, function};
  }
  return entry;
}

bool RoutineTable::Load(std::string_view file_name) {
  if (const auto tried = tried_libraries_.find(file_name); tried != tried_libraries_.end()) {
    return tried->second;
  }
  const bool in_folder = file_name.find('/') == std::string_view::npos;
  void* const library =
      in_folder ? ::dlopen((library_folder_ / file_name).c_str(), RTLD_NOW) : nullptr;
  if (library != nullptr) libraries_.push_back(library);
  return tried_libraries_[std::string(file_name)] = library != nullptr;
}

std::size_t RoutineTable::NameHash::operator()(std::string_view name) const {
  std::size_t hash = 0;
  // Names that NameEqual takes as equal must have the same hash, hence the upper case here.
  for (const char c : name) hash = hash * 33 + static_cast<unsigned char>(UpperCase(c));
  return hash;
}

bool RoutineTable::NameEqual::operator()(std::string_view a, std::string_view b) const {
  return a == b ||
         std::ranges::equal(a, b, [](char x, char y) { return UpperCase(x) == UpperCase(y); });
}

}  // namespace zolk::standalone
