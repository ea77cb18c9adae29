// ZOLKR22: takes goods out of stock.
#include <algorithm>
#include <cstdint>

#include "posting/posting.h"
#include "posting/valuation.h"
#include "suite/runtime.h"
#include "zolk/zolk.h"

namespace zolk {
namespace {

// What the goods of one movement go out at.
struct IssuePrice {
  std::int64_t unit_price;
  std::int64_t rounding_difference;
};

IssuePrice Draw(FileA29Record& batch, std::int64_t quantity, const Date& process_date) {
  batch.batch_date = process_date;
  batch.batch_quantity = batch.batch_quantity.value() - quantity;
  Revalue(batch);
  return {batch.key.batch_unit_price.value(), 0};
}

// The first draw on a dated batch takes its whole residue along.
IssuePrice Draw(FileA34Record& batch, std::int64_t quantity, const Date& process_date) {
  const IssuePrice price{batch.batch_unit_price.value(), batch.batch_residue.value()};
  batch.last_change_date = process_date;
  batch.batch_quantity = batch.batch_quantity.value() - quantity;
  batch.batch_amount = AmountOf(batch.batch_quantity.value(), price.unit_price);
  batch.batch_residue = 0;
  return price;
}

class Issue {
 public:
  Issue(Posting& posting, StockIssueRecord& issue, const PostingParameters& parameters)
      : posting_(posting),
        area_(posting.caller().area),
        issue_(issue),
        type_(parameters.movement_type),
        article_(parameters.article),
        stock_file_(posting.caller(), OpenMode::kNormal),
        price_batches_(posting.caller(), OpenMode::kNormal),
        stock_(stock_file_.record()) {}

  void Post() {
    issue_.report_heading_texts = area_.report_heading_texts;
    if (!issue_.issue_quantity.IsWellFormed() || !issue_.unit_price.IsWellFormed() ||
        !issue_.given_amount.IsWellFormed() || !issue_.document_number.IsWellFormed()) {
      posting_.ReportMalformedNumber();
      return;
    }
    if (!ReadStockRecord() || !AdmitIssue()) return;

    const std::int64_t number =
        issue_.document_number.IsAllZeros()
            ? posting_.AssignDocumentNumber(issue_.location_code, area_.process_date)
            : issue_.document_number.value();
    PrepareMovement(number);
    PostIssue();
    if (amount_.value() == 0) return;

    posting_.PostAccountingEntries({.location_code = stock_.stock_key.location_code,
                                    .document_number = number,
                                    .amount = amount_.value(),
                                    .account_code = posting_.ReadAccount(OpenMode::kNormal),
                                    .counter_account = article_.counter_account,
                                    .counter_tag = "XXXX"});
  }

 private:
  // Only zeros mean "not given": a field of spaces is a given zero.
  bool HasPrice() const { return !issue_.unit_price.IsAllZeros(); }
  bool HasAmount() const { return !issue_.given_amount.IsAllZeros(); }

  // ---- Admission. Each step returns whether the issue goes on, and none of them writes a record.

  bool Refuse(Refusal reason) {
    area_.message_number = Code(reason);
    Call("Vaskr53", {&area_});
    return false;
  }

  // A stock that does not exist is an empty one.
  bool ReadStockRecord() {
    const ArticleKey& key = article_.article_key;
    const Status status = stock_file_.GetEqual(
        {key.entity_code, issue_.location_code, key.class_code, key.article_code});
    if (status == Status::kLocked) return Refuse(Refusal::kStockLocked);
    return status == Status::kSuccess || status == Status::kKeyNotFound;
  }

  bool AdmitIssue() {
    const std::int64_t quantity = issue_.issue_quantity.value();
    const Text<1>& valuation_code = article_.valuation_code;
    if (quantity == 0) return Refuse(Refusal::kNoQuantity);
    if (stock_.quantity_on_hand.value() < quantity) return Refuse(Refusal::kStockQuantityTooSmall);
    if (valuation_code == kByAveragePrice) return true;

    if (!HasPrice()) {
      if (!HasAmount() && valuation_code == kByPriceBatches)
        return Refuse(Refusal::kNoPriceOrAmount);
      return AdmitAtPrice(ValuationOf(issue_.given_amount.value(), quantity).unit_price);
    }

    if (valuation_code == kByDatedBatches) return true;
    issue_.issue_amount = AmountOf(quantity, issue_.unit_price.value());
    if (stock_.stock_value.value() < issue_.issue_amount.value()) {
      return Refuse(Refusal::kStockValueTooSmall);
    }
    return AdmitAtPrice(issue_.unit_price.value());
  }

  // If there is a price batch of exactly this price, it has to cover the issue by itself.
  bool AdmitAtPrice(std::int64_t unit_price) {
    StockKey stock_key = stock_.stock_key;
    stock_key.entity_code = type_.entity_code;
    const Status status = price_batches_.GetEqual({stock_key, unit_price});
    if (status == Status::kKeyNotFound) {
      return type_.movement_class != "04" || Refuse(Refusal::kNoSuchBatch);
    }
    if (status != Status::kSuccess) return false;

    const FileA29Record& batch = price_batches_.record();
    if (batch.batch_quantity.value() < issue_.issue_quantity.value()) {
      return Refuse(Refusal::kBatchQuantityTooSmall);
    }
    if (batch.batch_amount.value() < issue_.issue_amount.value()) {
      return Refuse(Refusal::kBatchAmountTooSmall);
    }
    price_batch_found_ = true;
    return true;
  }

  // ---- Posting

  void PrepareMovement(std::int64_t document_number) {
    movement_ = posting_.NewMovement(stock_.stock_key);
    movement_.reference_1 = issue_.reference_1;
    movement_.reference_2 = issue_.reference_2;
    movement_.document_number = document_number;
    movement_.movement_subclass = type_.movement_subclass;
    movement_.reference_3 = issue_.reference_3;
    movement_.reference_4 = issue_.reference_4;

    stock_.last_movement_date = area_.process_date;
    stock_.user_stamp = movement_.user_stamp;
    stock_.time_stamp = movement_.movement_time.value();
    stock_.date_stamp = movement_.date_stamp;
  }

  // The price of whatever no batch prices: the caller's, or else the stock's.
  IssuePrice PrepareMovementPrices() const {
    if (HasPrice()) return {issue_.unit_price.value(), 0};
    if (!HasAmount()) return {stock_.average_price.value(), stock_.valuation_residue.value()};
    const Valuation valuation =
        ValuationOf(issue_.given_amount.value(), issue_.issue_quantity.value());
    return {valuation.unit_price, valuation.residue};
  }

  void PostIssue() {
    const IssuePrice price = PrepareMovementPrices();
    if (article_.valuation_code == kByPriceBatches) {
      IssueFromPriceBatches(price);
    } else if (article_.valuation_code == kByDatedBatches) {
      IssueFromDatedBatches(price);
    } else {
      IssueAtAveragePrice(price);
    }
  }

  void IssueFromPriceBatches(const IssuePrice& price) {
    if (price_batch_found_) {
      IssueFromExactPriceBatch();
    } else {
      IssueFromBatches(price_batches_, price);
    }
  }

  void IssueFromDatedBatches(const IssuePrice& price) {
    DatedBatchFile dated_batches(posting_.caller(), OpenMode::kNormal);
    IssueFromBatches(dated_batches, price);
  }

  void IssueAtAveragePrice(const IssuePrice& price) {
    const std::int64_t quantity = issue_.issue_quantity.value();
    if (!HasPrice() && HasAmount()) issue_.issue_amount = AmountOf(quantity, price.unit_price);
    if (!InsertMovement(quantity, price) || area_.companion_amount_switch != "0") return;

    issue_.issue_amount = amount_.value();
    issue_.remaining_value = LowerStock(quantity);
    issue_.average_price = stock_.average_price.value();
    StoreStockRecord();
  }

  // The movement is written even if the batch could not be: there is no other batch to turn to.
  void IssueFromExactPriceBatch() {
    const std::int64_t quantity = issue_.issue_quantity.value();
    FileA29Record& batch = price_batches_.record();
    const IssuePrice price = Draw(batch, quantity, area_.process_date);
    batch.stamp = posting_.StampNow();
    const bool drawn = StoreBatch(price_batches_);
    if (InsertMovement(quantity, price) || drawn) RevalueStockAfterBatches(quantity);
  }

  // What the batches do not cover goes out in one closing movement at the prepared price.
  template <typename BatchFile>
  void IssueFromBatches(BatchFile& batches, IssuePrice prepared) {
    const std::int64_t wanted = issue_.issue_quantity.value();
    const bool drawn = ScanBatches(batches);
    const std::int64_t rest = issue_.issue_quantity.value();
    if (drawn) prepared.rounding_difference = 0;

    const bool closed = rest > 0 && InsertMovement(rest, prepared);
    if (drawn || closed) RevalueStockAfterBatches(closed ? wanted : wanted - rest);
  }

  // Draws on the batches in key order: the cheapest price batch first, or the oldest dated one. A
  // batch that cannot be written is passed over. Returns whether any was drawn on.
  template <typename BatchFile>
  bool ScanBatches(BatchFile& batches) {
    auto& batch = batches.record();
    bool drawn = false;
    for (Status status = batches.GetGreaterOrEqual({stock_.stock_key});
         status == Status::kSuccess && batch.key.stock_key == stock_.stock_key;
         status = batches.GetNext()) {
      const std::int64_t wanted = issue_.issue_quantity.value();
      const std::int64_t quantity = std::min(wanted, batch.batch_quantity.value());
      const IssuePrice price = Draw(batch, quantity, area_.process_date);
      batch.stamp = posting_.StampNow();
      batch.stamp.date = area_.process_date.value();
      if (!StoreBatch(batches)) continue;

      drawn = true;
      issue_.issue_quantity = wanted - quantity;
      InsertMovement(quantity, price);
      if (quantity == wanted) break;
    }
    return drawn;
  }

  // A batch that is used up is deleted.
  template <typename BatchFile>
  bool StoreBatch(BatchFile& batches) {
    const bool used_up = batches.record().batch_quantity.value() == 0;
    return (used_up ? posting_.Delete(batches) : posting_.Update(batches)) == Status::kSuccess;
  }

  bool InsertMovement(std::int64_t quantity, const IssuePrice& price) {
    movement_.movement_quantity = quantity;
    movement_.movement_unit_price = price.unit_price;
    movement_.rounding_difference = price.rounding_difference;
    if (!posting_.InsertMovement(movement_)) return false;
    amount_ = amount_.value() + movement_.movement_amount.value();
    return true;
  }

  // On the batch paths the caller finds in `issue_amount` the value that is left.
  void RevalueStockAfterBatches(std::int64_t quantity) {
    issue_.issue_amount = LowerStock(quantity);
    StoreStockRecord();
  }

  // Returns what the remaining quantity is worth at the new average price.
  std::int64_t LowerStock(std::int64_t quantity) {
    stock_.quantity_on_hand = stock_.quantity_on_hand.value() - quantity;
    stock_.stock_value = stock_.stock_value.value() - amount_.value();
    return Revalue(stock_, PriceSign::kDropped);
  }

  // A failure stops nothing: the books follow the movements.
  void StoreStockRecord() { posting_.Update(stock_file_); }

  Posting& posting_;
  CommonArea& area_;
  StockIssueRecord& issue_;
  const MovementTypeRecord& type_;
  const GoodsCatalogueRecord& article_;
  StockFile stock_file_;
  PriceBatchFile price_batches_;
  StockRecord& stock_;
  FileA06Record movement_;
  bool price_batch_found_ = false;
  UnsignedPacked<15> amount_ = 0;  // of all the movements stored so far
};

constexpr PostingProgram kProgram{
    .program_id = "ZOLKR22", .usage_log_name = "zolkr22", .journal_name = "Zolkr22"};

constinit PostingStorage storage;

}  // namespace

extern "C" std::int32_t ZOLKR22(void* area, void* issue, void* movement_type, void* location,
                                void* article) {
  const ProgramFrame frame(kProgram.program_id, storage);
  const PostingParameters parameters{As<MovementTypeRecord>(movement_type),
                                     As<LocationRecord>(location),
                                     As<GoodsCatalogueRecord>(article)};
  Posting posting(kProgram, storage, As<CommonArea>(area), parameters);
  Issue(posting, As<StockIssueRecord>(issue), parameters).Post();
  return posting.Finish();
}

}  // namespace zolk
