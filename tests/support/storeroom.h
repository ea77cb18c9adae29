// An installation with one location and one article to post to.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/installation.h"

namespace zolk::test {

struct Goods {
  std::int64_t quantity;
  std::int64_t price = 0;
  std::int64_t amount = 0;
};

// Of a movement: quantity, unit price, rounding difference, amount.
// Of a stock or a batch: quantity, unit price, residue, value.
using Figures = std::array<std::int64_t, 4>;

class StoreroomTest : public InstallationTest {
 protected:
  // Each returns the record as the program left it.
  StockReceiptRecord Receive(const Goods& goods) { return Post(ReceiptOf(goods)); }
  StockIssueRecord Issue(const Goods& goods) { return Post(IssueOf(goods)); }

  StockReceiptRecord ReceiptOf(const Goods& goods) const;
  StockIssueRecord IssueOf(const Goods& goods) const;
  StockReceiptRecord Post(StockReceiptRecord receipt);
  StockIssueRecord Post(StockIssueRecord issue);

  // Begins again with an empty installation, and an article of this valuation code.
  void Reset(const Text<1>& valuation_code);

  static std::vector<Figures> Stock();
  static std::vector<Figures> Movements(std::size_t skipped = 0);
  static std::vector<Figures> Batches();  // the price batches, then the dated ones
  static std::vector<AccountingEntryRecord> Entries();
  static std::vector<IntegrationJournalRecord> Journal();

  // The bytes of all the files that postings write.
  static std::vector<std::vector<std::string>> Snapshot();

  // Replaying the journal gives exactly the stored records.
  static void ExpectJournalToReplay();

  // Stock, movements, batches, entries, counters and journal all tell the same story. It takes
  // every posting to have an amount, and an article to be kept in batches if its code begins BATCH.
  static void ExpectBooksToReconcile();

  LocationRecord location_{.location_key = {"0001", "L01"},
                           .location_name = "CENTRAL",
                           .location_accounting_code = "LAC"};
  GoodsCatalogueRecord article_{.article_key = {"0001", "00010", "PAPER"},
                                .short_description = "WHITE PAPER",
                                .stock_account = {"1301", "01", "STOCK"},
                                .valuation_code = kByAveragePrice,
                                .counter_account = {"5102", "02", "EXPENSE"}};
  MovementTypeRecord purchase_{.entity_code = "0001",
                               .movement_type_code = "BUY",
                               .movement_class = "01",
                               .movement_subclass = "02",
                               .debit_credit_indicator = "1",
                               .hand_off_code = "1111",
                               .document_series = "E",
                               .entry_code = "ENTRY1"};
  MovementTypeRecord consumption_{.entity_code = "0001",
                                  .movement_type_code = "USE",
                                  .movement_class = "02",
                                  .movement_subclass = "07",
                                  .debit_credit_indicator = "2",
                                  .hand_off_code = "2222",
                                  .document_series = "S",
                                  .entry_code = "ENTRY2"};
};

}  // namespace zolk::test
