// Numbers as reports show them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "records/fields.h"

namespace zolk {

// Shows leading zeros as spaces, but always the last `kShown` characters.
template <std::size_t kShown = 1, std::size_t N>
constexpr Text<N> WithoutLeadingZeros(Text<N> digits) {
  for (std::size_t i = 0; i < N - kShown && digits[i] == '0'; ++i) digits[i] = ' ';
  return digits;
}

// A quantity in nine columns: "   12.500", or "    12   " if it is whole. From 100,000 units on
// there is room for whole units only, and from 1,000,000,000 on not even for those.
constexpr Text<9> EditQuantity(std::int64_t thousandths) {
  const std::int64_t units = thousandths / kQuantityScale;
  const std::int64_t decimals = thousandths % kQuantityScale;
  if (units >= PowerOfTen(9)) return Text<9>::Filled('*');
  if (units >= PowerOfTen(5)) return WithoutLeadingZeros(Digits<9>(units));
  if (decimals == 0) return Join(WithoutLeadingZeros(Digits<6>(units)), Text<3>());
  return Join(WithoutLeadingZeros(Digits<5>(units)), Text("."), Digits<3>(decimals));
}

}  // namespace zolk
