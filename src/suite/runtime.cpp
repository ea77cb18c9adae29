#include "suite/runtime.h"

#include <cstddef>

namespace zolk {
namespace {

void* ByValue(std::size_t value) {
  return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}

}  // namespace

Moment Now() {
  Moment now;
  zolk_now(now.date.data(), now.time.data());
  return now;
}

void LoadSuiteLibrary(std::string_view file_name) {
  // Whatever goes by reference may be written to, so the routine gets a copy.
  Text<32> name(file_name);
  Call("mF_eloc", {&name, ByValue(file_name.size())});
}

std::uint8_t ToUpper(std::span<char> text) {
  return static_cast<std::uint8_t>(Call("CBL_TOUPPER", {text.data(), ByValue(text.size())}));
}

}  // namespace zolk
