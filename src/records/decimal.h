// Exact decimal arithmetic on 64-bit integers. Nothing here rounds: every division truncates
// toward zero, and a result that is too long keeps its low-order digits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zolk {

// The longest number that a field or an intermediate result holds.
inline constexpr std::size_t kMaxDigits = 18;

// Quantities are counted in thousandths of a unit.
inline constexpr std::int64_t kQuantityScale = 1000;

constexpr std::int64_t PowerOfTen(std::size_t exponent) {
  std::int64_t power = 1;
  for (std::size_t i = 0; i < exponent; ++i) power *= 10;
  return power;
}

constexpr std::int64_t Magnitude(std::int64_t value) { return value < 0 ? -value : value; }

// The last N digits of `value`, with its sign.
template <std::size_t N>
constexpr std::int64_t LowDigits(std::int64_t value) {
  static_assert(N <= kMaxDigits);
  constexpr std::int64_t kLimit = PowerOfTen(N);
  return value % kLimit;
}

// The last 18 digits of a × b / 10^kDropped, for factors of up to 18 digits. The product is formed
// in limbs of nine digits, since 32-bit compilers have no wider integer to offer.
template <std::size_t kDropped = 0>
constexpr std::int64_t Product(std::int64_t a, std::int64_t b) {
  static_assert(kDropped <= 9);
  constexpr std::int64_t kLimb = PowerOfTen(9);
  constexpr std::int64_t kDivisor = PowerOfTen(kDropped);
  const std::int64_t a_high = Magnitude(a) / kLimb;
  const std::int64_t a_low = Magnitude(a) % kLimb;
  const std::int64_t b_high = Magnitude(b) / kLimb;
  const std::int64_t b_low = Magnitude(b) % kLimb;

  const std::int64_t low = a_low * b_low;
  const std::int64_t middle = a_high * b_low + a_low * b_high + low / kLimb;
  const std::int64_t high = a_high * b_high + middle / kLimb;

  const std::int64_t upper = high % kDivisor * kLimb + middle % kLimb;
  const std::int64_t product = upper * (kLimb / kDivisor) + low % kLimb / kDivisor;
  return (a < 0) == (b < 0) ? product : -product;
}

// What `quantity` thousandths cost at `unit_price`.
constexpr std::int64_t AmountOf(std::int64_t quantity, std::int64_t unit_price) {
  return Product<3>(quantity, unit_price);
}

}  // namespace zolk
