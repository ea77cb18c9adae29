/*
 * Posts receipts and issues of goods through ZOLKR16 and ZOLKR22, and reads the files they leave
 * as plain figures. ExpectBooksToReconcile adds the movements up afresh, compares the sums with
 * entries, batches and stock, and ends with ExpectJournalToReplay, which rebuilds the journalled
 * files from the images in the journal. Both need the whole history in the files, from an empty
 * folder on, and rely on movements, entries and journal being read in the order of insertion.
 */
#include "tests/support/storeroom.h"

#include <algorithm>
#include <map>
#include <set>

namespace zolk::test {
namespace {

// The journalled files, with the length of each one's unique key. Movements are only ever added.
const std::map<std::string, std::size_t> kJournalledFiles = {{"DIRNA06", 12}, {"ZOLKA03", 27},
                                                             {"ZOLKA05", 27}, {"ZOLKA06", 0},
                                                             {"ZOLKA29", 42}, {"ZOLKA34", 35}};

// What the files say of one stock key: quantity and value come from the movements, batch_quantity
// from the two batch files.
struct Balance {
  std::int64_t quantity = 0;
  std::int64_t value = 0;
  std::int64_t batch_quantity = 0;
};

void Replay(const IntegrationJournalRecord& change, std::vector<std::string>& file) {
  const std::size_t key_length =
      kJournalledFiles.at(std::string(change.journalled_program.Trimmed()));
  const std::string_view key = change.record_image.view().substr(0, key_length);
  // Kind "00" only adds, "99" only removes, and any other kind does both, which replaces the
  // record. Exactly one old record must begin with the key. For ZOLKA06 the key is empty and
  // matches every record, so only "00" makes sense there.
  if (change.change_kind != "00") {
    ASSERT_EQ(std::erase_if(file, [&](const std::string& old) { return old.starts_with(key); }), 1);
  }
  // Trimming takes the padding off the image, so a record that itself ended in spaces would not
  // equal the stored one.
  if (change.change_kind != "99") file.emplace_back(change.record_image.Trimmed());
}

// The two sides of each entry agree, no two entries share a number, and the counters know them all.
void ExpectEntriesToPair(const std::vector<AccountingEntryRecord>& entries) {
  // An odd count stops here, before entries[i + 1] could reach past the end.
  ASSERT_EQ(entries.size() % 2, 0);
  std::set<std::string> numbers;
  for (std::size_t i = 0; i < entries.size(); i += 2) {
    const AccountingEntryRecord& first = entries[i];
    const AccountingEntryRecord& second = entries[i + 1];
    EXPECT_EQ(first.movement_amount.value(), second.movement_amount.value());
    EXPECT_EQ(first.document_number, second.document_number);
    EXPECT_NE(first.debit_credit_indicator, second.debit_credit_indicator);
    const auto number = Join(first.location_code, first.document_series, first.document_number);
    EXPECT_TRUE(numbers.emplace(number.view()).second) << number;
  }
  std::int64_t counted = 0;
  for (const auto& counter : Read<DocumentCounterRecord>(DataFile("DIRNA06"))) {
    counted += counter.counter.value();
  }
  // Each number drawn must belong to a pair of entries: counters at 3 and 2 call for five
  // different numbers.
  EXPECT_EQ(counted, numbers.size());
}

}  // namespace

StockReceiptRecord StoreroomTest::ReceiptOf(const Goods& goods) const {
  return {.class_code = article_.article_key.class_code,
          .article_code = article_.article_key.article_code,
          .receipt_quantity = goods.quantity,
          .unit_price = goods.price,
          .receipt_amount = goods.amount};
}

StockIssueRecord StoreroomTest::IssueOf(const Goods& goods) const {
  return {.given_amount = goods.amount,
          .issue_quantity = goods.quantity,
          .unit_price = goods.price,
          .location_code = location_.location_key.location_code};
}

// The record is taken by value and passed on by address, so the caller gets back what the program
// wrote while its own record stays as it was.
StockReceiptRecord StoreroomTest::Post(StockReceiptRecord receipt) {
  ZOLKR16(&area_, &receipt, &purchase_, &location_, &article_);
  return receipt;
}

StockIssueRecord StoreroomTest::Post(StockIssueRecord issue) {
  ZOLKR22(&area_, &issue, &consumption_, &location_, &article_);
  return issue;
}

void StoreroomTest::Reset(const Text<1>& valuation_code) {
  // The run has to let go of its files before the folder is removed. Restart then starts on an
  // empty one, without any wrappers set earlier.
  zolk_stop();
  std::filesystem::remove_all(folder_);
  Restart();
  article_.valuation_code = valuation_code;
}

std::vector<Figures> StoreroomTest::Stock() {
  std::vector<Figures> figures;
  for (const auto& r : Read<StockRecord>(DataFile("ZOLKA05"))) {
    // Quantity, price, residue and value, in the same order as in Movements and Batches, so that
    // their rows can be compared.
    figures.push_back({r.quantity_on_hand.value(), r.average_price.value(),
                       r.valuation_residue.value(), r.stock_value.value()});
  }
  return figures;
}

std::vector<Figures> StoreroomTest::Movements(std::size_t skipped) {
  std::vector<Figures> figures;
  const auto movements = Read<FileA06Record>(DataFile("ZOLKA06"), Order::kAsInserted);
  // `skipped` must not exceed the number of movements, as subspan does not check it.
  for (const auto& r : std::span(movements).subspan(skipped)) {
    figures.push_back({r.movement_quantity.value(), r.movement_unit_price.value(),
                       r.rounding_difference.value(), r.movement_amount.value()});
  }
  return figures;
}

std::vector<Figures> StoreroomTest::Batches() {
  std::vector<Figures> figures;
  for (const auto& r : Read<FileA29Record>(DataFile("ZOLKA29"))) {
    // The price is part of the key here, and the field `zero` fills the place of the residue.
    // These rows come before those of ZOLKA34, whatever their stock.
    figures.push_back({r.batch_quantity.value(), r.key.batch_unit_price.value(), r.zero.value(),
                       r.batch_amount.value()});
  }
  for (const auto& r : Read<FileA34Record>(DataFile("ZOLKA34"))) {
    figures.push_back({r.batch_quantity.value(), r.batch_unit_price.value(),
                       r.batch_residue.value(), r.batch_amount.value()});
  }
  return figures;
}

std::vector<AccountingEntryRecord> StoreroomTest::Entries() {
  return Read<AccountingEntryRecord>(DataFile("ASIENTOS"), Order::kAsInserted);
}

std::vector<IntegrationJournalRecord> StoreroomTest::Journal() {
  return Read<IntegrationJournalRecord>(DataFile("INTEGRA1"), Order::kAsInserted);
}

std::vector<std::vector<std::string>> StoreroomTest::Snapshot() {
  // Two initialisers make this a vector of files; with a single one, the deduced type would be
  // that file's own vector. The journalled files follow in the order of the map, so two snapshots
  // match index by index.
  std::vector files{ReadBytes(DataFile("ASIENTOS")), ReadBytes(DataFile("INTEGRA1"))};
  for (const auto& [id, key_length] : kJournalledFiles) files.push_back(ReadBytes(DataFile(id)));
  return files;
}

void StoreroomTest::ExpectJournalToReplay() {
  std::map<std::string_view, std::vector<std::string>> replayed;
  const std::vector<IntegrationJournalRecord> journal = Journal();
  // The keys of `replayed` are views into the journal's records, so `journal` has to stay
  // unchanged while they are in use.
  for (const auto& change : journal) Replay(change, replayed[change.journalled_program.Trimmed()]);
  for (const auto& [id, key_length] : kJournalledFiles) {
    std::vector<std::string> stored = ReadBytes(DataFile(id));
    // The replay leaves records in the order of their changes and the store gives them by key, so
    // both are sorted. A file the journal never mentions replays as empty and must be empty.
    std::ranges::sort(stored);
    std::ranges::sort(replayed[id]);
    EXPECT_EQ(replayed[id], stored) << id;
  }
}

void StoreroomTest::ExpectBooksToReconcile() {
  std::map<std::string, Balance> balances;
  // The first mention of a key creates a balance of zeros, which matters for the count of balances
  // below.
  const auto balance = [&](const StockKey& key) -> Balance& {
    return balances[std::string(BytesOf(key))];
  };

  // The movements of one posting follow one another, and add up to the amount of its entries.
  const std::vector<AccountingEntryRecord> entries = Entries();
  std::vector<std::int64_t> amounts;
  std::string last_issue;
  for (const auto& movement : Read<FileA06Record>(DataFile("ZOLKA06"), Order::kAsInserted)) {
    const std::int64_t sign = movement.movement_type_code == "BUY" ? 1 : -1;
    balance(movement.stock_key).quantity += sign * movement.movement_quantity.value();
    balance(movement.stock_key).value += sign * movement.movement_amount.value();
    const std::string issue(
        Join(movement.stock_key.location_code, movement.document_number).view());
    // A purchase always opens a new amount, and an issue does so when its location or document
    // number changes. A purchase of 100 followed by one issue in movements of 30 and 20 gives 100
    // and 50. The exchange stands first so that purchases update last_issue too.
    if (std::exchange(last_issue, issue) != issue || sign > 0) amounts.push_back(0);
    amounts.back() += movement.movement_amount.value();
  }
  ASSERT_EQ(entries.size(), 2 * amounts.size());
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    // Comparing the first side is enough, as ExpectEntriesToPair holds the second to the same
    // amount.
    EXPECT_EQ(entries[2 * i].movement_amount.value(), amounts[i]);
  }
  ExpectEntriesToPair(entries);

  for (const auto& batch : Read<FileA29Record>(DataFile("ZOLKA29"))) {
    balance(batch.key.stock_key).batch_quantity += batch.batch_quantity.value();
  }
  for (const auto& batch : Read<FileA34Record>(DataFile("ZOLKA34"))) {
    balance(batch.key.stock_key).batch_quantity += batch.batch_quantity.value();
  }

  const auto stocks = Read<StockRecord>(DataFile("ZOLKA05"));
  // Counted after the batches and before the loop: a batch without a stock record has added a
  // balance by now, while the loop could itself add one for a stock without movements.
  EXPECT_EQ(stocks.size(), balances.size());
  for (const StockRecord& stock : stocks) {
    const Balance& expected = balance(stock.stock_key);
    const bool in_batches = stock.stock_key.article_code.view().starts_with("BATCH");
    EXPECT_EQ(stock.quantity_on_hand.value(), expected.quantity);
    EXPECT_EQ(stock.stock_value.value(), expected.value);
    // The article code decides: under "BATCH" the batches must add up to the whole quantity, and
    // elsewhere to 0.
    EXPECT_EQ(expected.batch_quantity, in_batches ? expected.quantity : 0);
  }
  ExpectJournalToReplay();
}

}  // namespace zolk::test
