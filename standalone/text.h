// What the run-time does to names and texts. Only ASCII is touched, whatever the locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "records/fields.h"

namespace zolk::standalone {

constexpr char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}

inline void BlankControls(std::span<char> text) { std::ranges::replace_if(text, IsControl, ' '); }

// A field as it can stand in a line of text.
inline std::string Printable(std::string_view field) {
  std::string text(field);
  BlankControls(text);
  text.resize(WithoutTrailingSpaces(text).size());
  return text;
}

// The name in a space-padded field of up to `length` bytes. A NUL ends it early.
inline std::string_view NameIn(const void* field, std::size_t length) {
  const char* const start = static_cast<const char*>(field);
  return WithoutTrailingSpaces({start, std::find(start, start + length, '\0')});
}

}  // namespace zolk::standalone
