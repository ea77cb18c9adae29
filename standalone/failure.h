#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zolk::standalone {

// Something that the run cannot go on from. It is caught at the C interface, and so never passes
// through a program's frames.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A commit that failed, and that is not known to have been undone.
class UncertainCommit : public Failure {
 public:
  using Failure::Failure;
};

inline std::string ErrorText(int error_number) {
  return std::generic_category().message(error_number);
}

// One line on standard error.
inline void Say(const std::string& message) { std::fprintf(stderr, "zolk: %s\n", message.c_str()); }

}  // namespace zolk::standalone
