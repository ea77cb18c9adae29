// The amount arithmetic of both postings.
#pragma once

#include <cstdint>

#include "records/decimal.h"
#include "records/stock_records.h"

namespace zolk {

// An amount, told as a unit price and the rest that the truncated price does not explain.
struct Valuation {
  std::int64_t unit_price;
  std::int64_t priced_amount;  // the quantity at that price
  std::int64_t residue;        // never negative
};

// The price of a zero quantity is worked out as if it were one thousandth.
constexpr Valuation ValuationOf(std::int64_t amount, std::int64_t quantity) {
  const std::int64_t price =
      LowDigits<15>(amount * kQuantityScale / (quantity == 0 ? 1 : quantity));
  const std::int64_t priced = AmountOf(quantity, price);
  return {price, priced, Magnitude(amount - priced)};
}

// The two postings differ over the residue of a negative stock value: a receipt measures it from
// the negative price, an issue from the price as it is stored, without its sign.
enum class PriceSign { kKept, kDropped };

// Brings the average price and the residue into line with the quantity and the value, and returns
// what the quantity is worth at the new price.
inline std::int64_t Revalue(StockRecord& stock, PriceSign sign) {
  const std::int64_t value = stock.stock_value.value();
  const Valuation valuation = ValuationOf(sign == PriceSign::kKept ? value : Magnitude(value),
                                          stock.quantity_on_hand.value());
  stock.average_price = valuation.unit_price;
  stock.valuation_residue = value - valuation.priced_amount;
  return valuation.priced_amount;
}

inline void Revalue(FileA29Record& batch) {
  batch.zero = 0;
  batch.batch_amount = AmountOf(batch.batch_quantity.value(), batch.key.batch_unit_price.value());
}

}  // namespace zolk
