// ZOLKR16: takes goods into stock.
#include <cstdint>

#include "posting/posting.h"
#include "posting/valuation.h"
#include "suite/runtime.h"
#include "zolk/zolk.h"

namespace zolk {
namespace {

// What a receipt adds to a stock and to its batch.
struct Intake {
  std::int64_t quantity;
  std::int64_t unit_price;
  std::int64_t amount;  // negative only for a value-only receipt that lowers the value
};

class Receipt {
 public:
  Receipt(Posting& posting, StockReceiptRecord& receipt, const PostingParameters& parameters)
      : posting_(posting),
        area_(posting.caller().area),
        receipt_(receipt),
        type_(parameters.movement_type),
        article_(parameters.article),
        stock_key_{type_.entity_code, parameters.location.location_key.location_code,
                   receipt.class_code, receipt.article_code},
        stock_file_(posting.caller(), OpenMode::kNormal) {}

  void Post() {
    if (!receipt_.receipt_quantity.IsWellFormed() || !receipt_.unit_price.IsWellFormed() ||
        !receipt_.receipt_amount.IsWellFormed()) {
      posting_.ReportMalformedNumber();
      return;
    }
    if (!ReadStockRecord()) return;

    FileA06Record movement = posting_.NewMovement(stock_key_);
    ValueReceipt(movement);
    const bool stored = posting_.InsertMovement(movement);
    if (stored) TakeIntoStock(IntakeOf(movement));
    if (RecordsArticlePrice()) RecordArticlePrice(movement.movement_unit_price);
    // The books follow the movement, even if the stock record could not.
    if (stored && movement.movement_amount.value() != 0) Book(movement.movement_amount.value());
  }

 private:
  bool HasQuantity() const { return receipt_.receipt_quantity.value() != 0; }
  bool HasPrice() const { return receipt_.unit_price.value() != 0; }

  // Returns false if it is not known whether there is a stock record.
  bool ReadStockRecord() {
    const Status status = stock_file_.GetEqual(stock_key_);
    stock_found_ = status == Status::kSuccess;
    return stock_found_ || status == Status::kKeyNotFound;
  }

  // A given price holds; otherwise the amount does, and its part that no price explains becomes the
  // rounding difference. Signs do not count here.
  void ValueReceipt(FileA06Record& movement) const {
    const std::int64_t quantity = Magnitude(receipt_.receipt_quantity.value());
    const std::int64_t amount = Magnitude(receipt_.receipt_amount.value());
    movement.movement_quantity = quantity;
    if (HasPrice()) {
      movement.movement_unit_price = receipt_.unit_price.value();
      movement.rounding_difference = 0;
    } else if (HasQuantity()) {
      const Valuation valuation = ValuationOf(amount, quantity);
      movement.movement_unit_price = valuation.unit_price;
      movement.rounding_difference = valuation.residue;
    } else {
      movement.movement_unit_price = 0;
      movement.rounding_difference = amount;
    }
  }

  Intake IntakeOf(const FileA06Record& movement) const {
    const bool value_only = !HasQuantity() && !HasPrice();
    return {movement.movement_quantity.value(), movement.movement_unit_price.value(),
            value_only ? receipt_.receipt_amount.value() : movement.movement_amount.value()};
  }

  void TakeIntoStock(const Intake& intake) {
    if (UpdateStock(intake) != Status::kSuccess) return;
    if (article_.valuation_code == kByPriceBatches) InsertPriceBatch(intake);
    if (article_.valuation_code == kByDatedBatches) InsertDatedBatch(intake);
  }

  Status UpdateStock(const Intake& intake) {
    StockRecord& stock = stock_file_.record();
    stock.quantity_on_hand = stock.quantity_on_hand.value() + intake.quantity;
    stock.stock_value = stock.stock_value.value() + intake.amount;
    Revalue(stock, PriceSign::kKept);

    const Stamp stamp = posting_.StampNow();
    stock.last_movement_date = area_.process_date;
    stock.user_stamp = stamp.user;
    stock.date_stamp = stamp.date;
    if (stock_found_) return posting_.Update(stock_file_);
    stock.time_stamp = stamp.time;
    return posting_.Insert(stock_file_);
  }

  void InsertPriceBatch(const Intake& intake) {
    if (intake.quantity > 0) InsertBatch<PriceBatchFile>({stock_key_, intake.unit_price}, intake);
  }

  // A dated batch can carry a value without a quantity.
  void InsertDatedBatch(const Intake& intake) {
    if (intake.quantity > 0 || intake.amount > 0) {
      InsertBatch<DatedBatchFile>({stock_key_, area_.process_date}, intake);
    }
  }

  // Starts a batch or, if there is one under `key` already, adds to it.
  template <typename BatchFile>
  void InsertBatch(const typename BatchFile::Key& key, const Intake& intake) {
    BatchFile batches(posting_.caller(), OpenMode::kNormal);
    batches.record().key = key;
    AddTo(batches.record(), intake);
    if (posting_.Insert(batches) != Status::kDuplicateKey) return;
    if (batches.GetEqual(key) != Status::kSuccess) return;
    AddTo(batches.record(), intake);
    posting_.Update(batches);
  }

  void AddTo(FileA29Record& batch, const Intake& intake) const {
    batch.batch_quantity = batch.batch_quantity.value() + intake.quantity;
    Revalue(batch);
    batch.batch_date = area_.process_date;
    batch.stamp = posting_.StampNow();
  }

  // The caller learns the batch's price.
  void AddTo(FileA34Record& batch, const Intake& intake) {
    batch.batch_quantity = batch.batch_quantity.value() + intake.quantity;
    batch.batch_amount = batch.batch_amount.value() + intake.amount;
    const Valuation valuation =
        ValuationOf(batch.batch_amount.value(), batch.batch_quantity.value());
    batch.batch_unit_price = valuation.unit_price;
    batch.batch_residue = valuation.residue;
    batch.last_change_date = area_.process_date;
    batch.stamp = posting_.StampNow();
    receipt_.unit_price = valuation.unit_price;
  }

  bool RecordsArticlePrice() const {
    return type_.movement_class == "01" &&
           (type_.movement_subclass == "02" || type_.movement_subclass == "03") && HasQuantity();
  }

  // The first price stays.
  void RecordArticlePrice(const UnsignedPacked<15>& unit_price) {
    const ArticleLocationKey key{
        {article_.article_key.entity_code, stock_key_.class_code, stock_key_.article_code},
        stock_key_.location_code};
    ArticlePriceFile prices(posting_.caller(), OpenMode::kNormal);
    if (prices.GetEqual(key) != Status::kKeyNotFound) return;
    prices.record() = {key, area_.process_date, unit_price, posting_.StampNow()};
    posting_.Insert(prices);
  }

  // The number comes after the movement, so only the entries carry it. The counter side names no
  // account: its tag tells the accounting module where it comes from.
  void Book(std::int64_t amount) {
    const std::int64_t number = posting_.AssignDocumentNumber(stock_key_.location_code, Now().date);
    const Text<3> account_code = posting_.ReadAccount(OpenMode::kReadOnly);

    // A missing account is nothing that the menu routine should take for a failure.
    const Request& request = posting_.caller().request;
    const Status status = request.GetStatus();
    if (status == Status::kFileNotOpen || status == Status::kKeyNotFound) {
      request.SetStatus(Status::kSuccess);
    }

    posting_.PostAccountingEntries({.location_code = stock_key_.location_code,
                                    .document_number = number,
                                    .amount = amount,
                                    .account_code = account_code,
                                    .counter_tag = "ZOLK"});
  }

  Posting& posting_;
  const CommonArea& area_;
  StockReceiptRecord& receipt_;
  const MovementTypeRecord& type_;
  const GoodsCatalogueRecord& article_;
  const StockKey stock_key_;
  StockFile stock_file_;
  bool stock_found_ = false;
};

constexpr PostingProgram kProgram{
    .program_id = "ZOLKR16", .usage_log_name = "zolkr16", .journal_name = "ZOLKR16"};

constinit PostingStorage storage;

}  // namespace

extern "C" std::int32_t ZOLKR16(void* area, void* receipt, void* movement_type, void* location,
                                void* article) {
  const ProgramFrame frame(kProgram.program_id, storage);
  const PostingParameters parameters{As<MovementTypeRecord>(movement_type),
                                     As<LocationRecord>(location),
                                     As<GoodsCatalogueRecord>(article)};
  Posting posting(kProgram, storage, As<CommonArea>(area), parameters);
  storage.hand_off.SetLocationName(parameters.location.location_name);
  Receipt(posting, As<StockReceiptRecord>(receipt), parameters).Post();
  return posting.Finish();
}

}  // namespace zolk
