// The run-time's services, typed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "records/fields.h"
#include "zolk/runtime.h"

namespace zolk {

// Brackets one call of a program, and sets its storage to the initial values on a first entry.
class ProgramFrame {
 public:
  template <typename Storage>
  ProgramFrame(const char* program_id, Storage& storage) {
    if (zolk_enter(program_id) != 0) storage = Storage{};
  }
  ProgramFrame(const ProgramFrame&) = delete;
  ProgramFrame& operator=(const ProgramFrame&) = delete;
  ~ProgramFrame() { zolk_leave(); }
};

// Calls a routine by name and returns its return code.
inline std::int32_t Call(const char* name, std::initializer_list<void*> arguments) {
  return zolk_call(name, arguments.begin(), static_cast<std::int32_t>(arguments.size()));
}

inline void CallAndRelease(const char* name, std::initializer_list<void*> arguments) {
  Call(name, arguments);
  zolk_release(name);
}

struct Moment {
  Date date;
  Time time;
};

Moment Now();

// Makes a library's routines callable. A library that is missing shows only when one of them is.
void LoadSuiteLibrary(std::string_view file_name);

// Returns the service's result byte.
std::uint8_t ToUpper(std::span<char> text);

}  // namespace zolk
