// A day in a storeroom. This host stands where the suite's screens would: it fills in records and
// calls the module's programs.
#include <zolk/runtime.h>
#include <zolk/standalone.h>
#include <zolk/zolk.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>

#include "records/common_area.h"
#include "records/file_handler.h"
#include "records/listing_records.h"
#include "records/posting_records.h"
#include "records/request.h"
#include "records/stock_records.h"
#include "report.h"

namespace storeroom {
namespace {

using namespace zolk;

// The suite's common area, which zolk_start fills.
CommonArea area;

// ---- What the suite's maintenance screens would hold

LocationRecord central_store{.location_key = {"0001", "001"},
                             .location_name = "ALMACEN CENTRAL",
                             .location_accounting_code = "100"};

GoodsCatalogueRecord stationery{.article_key = {"0001", "00010"}, .description = "PAPELERIA"};
GoodsCatalogueRecord cleaning{.article_key = {"0001", "00020"}, .description = "LIMPIEZA"};

GoodsCatalogueRecord Article(const GoodsCatalogueRecord& goods_class, Text<15> code, Text<25> name,
                             Text<11> unit, Text<1> valuation_code) {
  return {.article_key = {"0001", goods_class.article_key.class_code, code},
          .description = Text<50>(name.view()),
          .short_description = name,
          .unit_of_measure_area = unit,
          .stock_account = {"1301", "01"},
          .valuation_code = valuation_code,
          .counter_account = {"5102", "01"}};
}

auto paper = Article(stationery, "PAPEL-A4", "PAPEL BLANCO A4", "RESMA", kByAveragePrice);
auto toner = Article(stationery, "TONER-NEGRO", "TONER NEGRO", "PIEZA", kByPriceBatches);
auto soap = Article(cleaning, "JABON", "JABON LIQUIDO", "LITRO", kByDatedBatches);

MovementTypeRecord purchase{.entity_code = "0001",
                            .movement_type_code = "COM",
                            .movement_class = "01",
                            .movement_subclass = "02",
                            .debit_credit_indicator = "1",
                            .document_series = "E"};

MovementTypeRecord consumption{.entity_code = "0001",
                               .movement_type_code = "SAL",
                               .movement_class = "02",
                               .debit_credit_indicator = "2",
                               .document_series = "S"};

// ---- Failures

// A posting returns no status: whatever fails in it is reported to the suite's error routine. This
// wraps that routine, so that the day ends there and the posting is undone.
void EndTheDayOnAnyReport() {
  static zolk_routine error_routine;
  const auto report_and_end = [](void*, void* const* arguments, std::int32_t count) {
    error_routine.function(error_routine.context, arguments, count);
    zolk_end_run(EXIT_FAILURE);
    return std::int32_t{0};
  };
  error_routine = zolk_supply("VASKR31", {report_and_end});
}

// ---- File access

// Calls a file-access program. `buffers` are its record and its key buffers.
template <typename Program, typename... Buffers>
void Access(Program program, Operation operation, Buffers*... buffers) {
  RequestItems items{.operation = Code(operation), .key_number = "0000", .open_mode = "000"};
  program(&area, &items.operation, buffers..., &items.status, &items.key_number, &items.open_mode);

  // On a second day, what is entered is there already.
  const Status status = items.AsRequest().GetStatus();
  if (status != Status::kSuccess && status != Status::kDuplicateKey) {
    std::cerr << "storeroom: a file answered status " << Code(status) << '\n';
    zolk_end_run(EXIT_FAILURE);
  }
}

void EnterLocationAndCatalogue() {
  Access(ZOLKA11, Operation::kInsert, &central_store);
  Text<54> key_1;
  Text<19> key_2;
  Text<59> key_3;
  Text<74> key_4;
  for (GoodsCatalogueRecord* entry : {&stationery, &paper, &toner, &cleaning, &soap}) {
    Access(ZOLKA01, Operation::kInsert, entry, &key_1, &key_2, &key_3, &key_4);
  }
}

// A change is a read and an update. The bracket makes one transaction of the two.
void SetStockLevel(const GoodsCatalogueRecord& article, std::int64_t units) {
  const ArticleKey& key = article.article_key;
  StockRecord stock{.stock_key = {key.entity_code, central_store.location_key.location_code,
                                  key.class_code, key.article_code}};
  Text<47> key_1;
  Text<27> key_2;
  zolk_enter("STOREROOM");
  Access(ZOLKA05, Operation::kGetEqual, &stock, &key_1, &key_2);
  stock.stock_level = units * kQuantityScale;
  Access(ZOLKA05, Operation::kUpdate, &stock, &key_1, &key_2);
  zolk_leave();
}

// ---- Postings. Money is in cents, and a price or an amount of zero is one that is not given.

struct Goods {
  std::int64_t units;
  std::int64_t price = 0;
  std::int64_t amount = 0;
};

void Receive(GoodsCatalogueRecord& article, const Goods& goods) {
  StockReceiptRecord receipt{.class_code = article.article_key.class_code,
                             .article_code = article.article_key.article_code,
                             .receipt_quantity = goods.units * kQuantityScale,
                             .unit_price = goods.price,
                             .receipt_amount = goods.amount};
  ZOLKR16(&area, &receipt, &purchase, &central_store, &article);
  std::cout << "  received " << goods.units << ' ' << article.description.Trimmed() << '\n';
}

void Issue(GoodsCatalogueRecord& article, const Goods& goods) {
  StockIssueRecord issue{.given_amount = goods.amount,
                         .issue_quantity = goods.units * kQuantityScale,
                         .unit_price = goods.price,
                         .location_code = central_store.location_key.location_code};
  area.message_number = 0;  // only a refusal writes it
  ZOLKR22(&area, &issue, &consumption, &central_store, &article);
  std::cout << (area.message_number.IsAllZeros() ? "  issued   " : "  refused  ") << goods.units
            << ' ' << article.description.Trimmed() << '\n';
}

void PostTheDay() {
  std::cout << "Postings\n";
  Receive(paper, {.units = 30, .amount = 100'00});  // no whole price: a residue stays
  Receive(toner, {.units = 4, .price = 52'00});
  Receive(toner, {.units = 6, .price = 56'00});
  Receive(soap, {.units = 20, .price = 2'50});
  Issue(paper, {.units = 10});
  Issue(toner, {.units = 5, .price = 54'00});  // no batch has this price: the cheapest go first
  Issue(soap, {.units = 8});
  Issue(paper, {.units = 100'000});
  SetStockLevel(toner, 25);
}

// ---- Listings

// The work-file programs add to whatever their file holds; an open for output empties it.
template <typename Record>
void EmptyWorkFile(const FilePath& name) {
  zolk_file_control_block block{.organisation = file_handler::kIndexed,
                                .name_length = FilePath::size(),
                                .record_length = sizeof(Record),
                                .key_position = 1,
                                .key_length = sizeof(Record::key),
                                .name = name.view().data()};
  for (auto operation : {file_handler::kOpenOutput, file_handler::kClose}) {
    void* const arguments[] = {&operation, &block};
    zolk_call("EXTFH", arguments, std::size(arguments));
  }
}

FilePath stock_file = R"(C:\TRABAJO\EXISTENCIA)";
FilePath demand_file = R"(C:\TRABAJO\NECESIDADES)";

void RunListings() {
  area.option_title = "CATALOGO DE BIENES";
  ZOLKT03A(&area);

  EmptyWorkFile<StockByLocationRecord>(stock_file);
  ZOLKT10A(&area, &stock_file);

  EmptyWorkFile<ArticleStockSummaryRecord>(demand_file);
  Text<100> name(demand_file.view());
  ZOLKT33A(&area, &name);
}

int RunDay(const char* directory) {
  if (zolk_start(directory, &area) != 0) return EXIT_FAILURE;
  EndTheDayOnAnyReport();
  EnterLocationAndCatalogue();
  PostTheDay();
  RunListings();

  PrintListing(area, directory);
  PrintStock(area);
  PrintMovements(area);
  PrintAccountingEntries(area);
  PrintStockByLocation(area, stock_file);
  PrintDemand(area, demand_file);
  zolk_stop();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace storeroom

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: storeroom DIRECTORY\n";
    return 2;
  }
  std::cout << std::unitbuf;  // keeps our lines in order with the suite's messages
  return storeroom::RunDay(argv[1]);
}
