/*
 * Reads the store's files after the day's work and prints them as tables on standard output. Each
 * file is loaded whole into a vector of records, in key order, and only then formatted, so no file
 * stays open while its rows are printed. Numbers stay scaled integers until they become text. The
 * calls belong between zolk_start and zolk_stop, since reading goes through the running record
 * manager.
 */
#include "report.h"

#include <zolk/runtime.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "records/listing_records.h"
#include "records/posting_records.h"
#include "records/stock_records.h"

namespace storeroom {
namespace {

using namespace zolk;
using std::cout;
using std::setw;

// Reads a record file in the order of key 0. The spool, the work files and the accounting entries
// have no file-access program, so this goes straight to the record manager.
template <typename Record>
std::vector<Record> ReadFile(CommonArea& area, FilePath name) {
  PositionBlock position_block;
  Record record;
  // Has the greatest key length because the record manager writes the key of the record it finds
  // back into this buffer, whatever the file.
  auto key = Text<kMaxKeyLength>::Filled('\0');
  const auto perform = [&](Operation operation, void* key_buffer) {
    Binary16 code = Code(operation);
    Binary16 status;
    // Set again for each call, because the record manager replaces it with the length of the
    // record it returned.
    Binary16 data_length = sizeof(record);
    Binary16 key_number = 0;
    void* const arguments[] = {&code,
                               &status,
                               &position_block,
                               &record,
                               &data_length,
                               key_buffer,
                               &key_number,
                               &area.record_manager_text,
                               &area.record_manager_number};
    zolk_call("_BTRV", arguments, std::size(arguments));
    return status.value() == Code(Status::kSuccess);
  };

  // Inside one bracket, no other process can change the file between two reads.
  std::vector<Record> records;
  zolk_enter("STOREROOM");
  // Open and close take the file name where the reads take a key. The position block ties the
  // calls together, so all of them must use the same one.
  perform(Operation::kOpen, &name);
  // The loop ends at the first status other than success, so a file without records gives an empty
  // vector.
  for (bool found = perform(Operation::kGetGreaterOrEqual, &key); found;
       found = perform(Operation::kGetNext, &key)) {
    records.push_back(record);
  }
  perform(Operation::kClose, &name);
  zolk_leave();
  return records;
}

std::string WithDecimals(std::int64_t value, std::size_t decimals) {
  std::string digits = std::to_string(Magnitude(value));
  // Pads until one digit stands before the point: 5 with two decimals becomes "005", then "0.05".
  // The sign is added last, so that no zero or point is placed around it.
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  digits.insert(digits.size() - decimals, 1, '.');
  return value < 0 ? '-' + digits : digits;
}

// Quantities are in thousandths, and this storeroom counts its money in cents.
std::string Quantity(const auto& field) { return WithDecimals(field.value(), 3); }
std::string Money(const auto& field) { return WithDecimals(field.value(), 2); }

// A row of a table: a text, and right-aligned columns after it.
void PrintRow(std::string_view text, std::initializer_list<std::string_view> columns) {
  // A width applies to the next item only and is a minimum: a text of more than 24 characters is
  // not cut but pushes the columns to the right.
  cout << "  " << std::left << setw(24) << text << std::right;
  for (const std::string_view column : columns) cout << setw(12) << column;
  cout << '\n';
}

}  // namespace

void PrintListing(CommonArea& area, std::string_view directory) {
  const auto copies = ReadFile<SpoolCopyRecord>(area, R"(C:\DATOS\BRUDA03.DAT)");
  if (copies.empty()) return;
  // The records come in the order of key 0, so the latest copy is the one with the highest key.
  const SpoolCopyRecord& latest = copies.back();

  for (const auto& header : ReadFile<SpoolHeaderRecord>(area, R"(C:\DATOS\BRUDA01.DAT)")) {
    // The copy and its listing share a key. The header that matches it names the file that holds
    // the lines.
    if (BytesOf(header.key) != BytesOf(latest.key)) continue;
    cout << "\nListing " << header.key.spool_number.value() << "\n\n";
    for (const auto& line : ReadFile<SpoolLineRecord>(area, header.lines_file_name)) {
      // Code "02" puts an empty line before the text; any other code just starts the next line.
      cout << (line.advance_code == "02" ? "\n  " : "  ") << line.line_text.Trimmed() << '\n';
    }
  }

  // Drive C: is the folder C of the installation.
  std::string path(latest.text_copy_name.Trimmed());
  // The path must become relative, in the host's notation, to be joined to the directory: `C:\A\B`
  // becomes `C/A/B`.
  std::erase(path, ':');
  std::ranges::replace(path, '\\', '/');
  const std::filesystem::path text_copy = std::filesystem::path(directory) / path;
  if (!exists(text_copy)) zolk_end_run(EXIT_FAILURE);  // the file handler has said why
  cout << "\nText copy: " << text_copy.string() << '\n';
}

void PrintStock(CommonArea& area) {
  cout << "\nStock\n";
  PrintRow("article", {"quantity", "average", "value"});
  for (const auto& stock : ReadFile<StockRecord>(area, R"(C:\DATOS\ZOLKA05.DAT)")) {
    // The columns are views of temporary strings, which live until PrintRow returns. PrintRow must
    // therefore not keep them.
    PrintRow(
        stock.stock_key.article_code.view(),
        {Quantity(stock.quantity_on_hand), Money(stock.average_price), Money(stock.stock_value)});
  }
}

void PrintMovements(CommonArea& area) {
  cout << "\nMovements\n";
  PrintRow("article", {"type", "quantity", "price", "amount"});
  for (const auto& movement : ReadFile<FileA06Record>(area, R"(C:\DATOS\ZOLKA06.DAT)")) {
    PrintRow(movement.stock_key.article_code.view(),
             {movement.movement_type_code.view(), Quantity(movement.movement_quantity),
              Money(movement.movement_unit_price), Money(movement.movement_amount)});
  }
}

void PrintAccountingEntries(CommonArea& area) {
  cout << "\nAccounting entries\n";
  PrintRow("article", {"document", "account", "debit", "credit"});
  for (const auto& entry : ReadFile<AccountingEntryRecord>(area, R"(C:\DATOS\ASIENTOS.DAT)")) {
    const std::string amount = Money(entry.movement_amount);
    // The amount goes into one of the two columns and the other stays blank. Any indicator but "1"
    // counts as credit.
    const bool debit = entry.debit_credit_indicator == "1";
    PrintRow(
        entry.short_description.Trimmed(),
        {Join(entry.document_series, entry.document_number).view(),
         WithoutTrailingSpaces(BytesOf(entry.account)), debit ? amount : "", debit ? "" : amount});
  }
}

// `work_file` must be the name that the listing program was given. The quantity is already text in
// the record, so it is printed as it stands, unlike the value.
void PrintStockByLocation(CommonArea& area, const FilePath& work_file) {
  cout << "\nWork file: stock by location\n";
  PrintRow("article", {"quantity", "unit", "value"});
  for (const auto& row : ReadFile<StockByLocationRecord>(area, work_file)) {
    PrintRow(row.key.article_description.Trimmed(),
             {row.quantity_text.view(), row.unit_text.Trimmed(), Money(row.stock_value)});
  }
}

void PrintDemand(CommonArea& area, const FilePath& work_file) {
  cout << "\nWork file: what to buy\n";
  PrintRow("article", {"quantity", "price", "amount"});
  for (const auto& row : ReadFile<ArticleStockSummaryRecord>(area, work_file)) {
    PrintRow(row.key.article_description.Trimmed(),
             {Quantity(row.total_quantity), Money(row.chosen_unit_price), Money(row.total_amount)});
  }
}

}  // namespace storeroom
