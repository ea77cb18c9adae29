// The file handler's vocabulary. Its control block is part of the C interface, in zolk/runtime.h.
#pragma once

#include <cstdint>

#include "records/fields.h"

namespace zolk::file_handler {

using OperationCode = Text<2>;
inline constexpr OperationCode kOpenOutput = "\xFA\x01";
inline constexpr OperationCode kOpenInputOutput = "\xFA\x02";
inline constexpr OperationCode kWrite = "\xFA\xF3";
inline constexpr OperationCode kClose = "\xFA\x80";

inline constexpr std::uint8_t kLineSequential = 0;
inline constexpr std::uint8_t kIndexed = 2;

inline constexpr std::uint8_t kSequentialAccess = 0;
inline constexpr std::uint8_t kDynamicAccess = 8;

}  // namespace zolk::file_handler
