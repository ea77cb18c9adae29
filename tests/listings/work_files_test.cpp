#include "listings/editing.h"
#include "records/listing_records.h"
#include "tests/support/storeroom.h"

namespace zolk::test {
namespace {

using LocationFile =
    FileClient<ProgramName{"ZOLKA11"}, LocationRecord, &LocationRecord::location_key>;

class WorkFiles : public StoreroomTest {
 protected:
  WorkFiles() {
    FixClock();
    Put<LocationFile>(location_);
    Put<GoodsCatalogueFile>(GoodsCatalogueRecord{{"0001", "00010"}, "STATIONERY"});
    Put<GoodsCatalogueFile>(GoodsCatalogueRecord{kPaper, "WHITE PAPER", {}, "REAMS OF 50"});
  }

  std::vector<std::string> Run(std::int32_t (*program)(void*, void*)) {
    Text<100> name(std::to_string(++runs_));
    program(&area_, &name);
    return ReadBytes(name.Trimmed());
  }

  void PutStock(const Text<3>& location, const ArticleKey& article, StockRecord stock) {
    stock.stock_key = {article.entity_code, location, article.class_code, article.article_code};
    Put<StockFile>(stock);
  }

  // The same four amounts in every quarter, the first raised by 100 units a quarter.
  void PutQuarters(const Digits<4>& year, const Figures& amounts) {
    FileA02Record record{.key = {"0001", year, "L01", "PLAN", "PLAN TEXT", "00010", "PAPER"}};
    std::int64_t first = amounts[0];
    for (auto& group : record.quarter_groups) {
      group.amounts = {std::exchange(first, first + 100'000), amounts[1], amounts[2], amounts[3]};
    }
    Put<QuarterQuantityFile>(record);
  }

  void PutDocument(const Text<7>& number, const Text<2>& kind, std::int64_t quantity) {
    Put<DocumentQuantityFile>(FileA15Record{.key = {{"0001", "L02", "00010", "PAPER"},
                                                    "20260101",
                                                    "ab",
                                                    "SUB",
                                                    "ORDER",
                                                    "ORDER TEXT, LONG",
                                                    number},
                                            .record_kind = kind,
                                            .record_amount = quantity});
  }

  static constexpr ArticleKey kPaper{"0001", "00010", "PAPER"};
  int runs_ = 0;
};

TEST(Quantities, AreEditedIntoNineColumns) {
  const std::pair<std::int64_t, Text<9>> cases[] = {
      {12'500, "   12.500"},
      {333, "    0.333"},
      {12'000, "    12   "},
      {0, "     0   "},
      {99'999'999, "99999.999"},
      {100'000'000, "   100000"},
      {123'456'789, "   123456"},
      {999'999'999'999, "999999999"},
      {1'000'000'000'000, "*********"},
  };
  for (const auto& [quantity, text] : cases) EXPECT_EQ(EditQuantity(quantity), text);
}

TEST_F(WorkFiles, StockByLocationHasTheseRecords) {
  Put<ArticleParameterFile>(ArticleParameterRecord{kPaper, "BOXES", 3000});
  PutStock("L01", kPaper,
           {.other_quantity_1 = 1,
            .other_quantity_2 = 2,
            .stock_level = 3,
            .average_price = 333,
            .valuation_residue = 4,
            .last_movement_date = "20260102",
            .quantity_on_hand = 2000});
  PutStock("L01", {"0001", "00010", "USED UP"}, {});
  PutStock("L01", {"0001", "00099", "UNKNOWN"}, {.quantity_on_hand = 12'500});
  PutStock("L02", kPaper, {.quantity_on_hand = 1000});
  PutStock("L01", {"0002", "00010", "PAPER"}, {.quantity_on_hand = 1000});
  Trace({"VASKA05"});

  const std::string zeros(77, '0');
  const std::string paper = Padded("STATIONERY", 50) + Padded("WHITE PAPER", 50);
  EXPECT_THAT(
      Run(ZOLKT10A),
      ElementsAre(Padded("CENTRAL", 25) + Padded("00099", 50) + Padded("UNKNOWN", 50) + zeros +
                      Padded("   12.500", 48) + "000000000000000",
                  Padded("CENTRAL", 25) + paper + "000000000000200000000000010000000000003" +
                      "000000000000333000000000000004" + "02012026" +
                      Padded("     2   REAMS OF 5    0.667BOXES", 48) + "000000000000670",
                  Padded("L02", 25) + paper + zeros +
                      Padded("     1   REAMS OF 5    0.333BOXES", 48) + "000000000000000"));
  EXPECT_EQ(calls_.size(), 2);
}

TEST_F(WorkFiles, StockByLocationTakesNoNameFromAnEarlierCallAndAZeroDivisorAsRawOne) {
  const ArticleKey of_other_entity{"0002", "00010", "PAPER"};
  PutStock("L01", kPaper, {.quantity_on_hand = 1000});
  PutStock("L01", of_other_entity, {.quantity_on_hand = 5000});
  Put<ArticleParameterFile>(ArticleParameterRecord{of_other_entity, "GRAMS", 0});
  Run(ZOLKT10A);
  area_.entity_code = "0002";
  const std::string row = Run(ZOLKT10A).at(0);
  EXPECT_EQ(row.substr(0, 25), Padded("L01", 25));
  EXPECT_EQ(row.substr(221, 15), "  5000   GRAMS ");
}

TEST_F(WorkFiles, TheSummaryAndFileA17HaveTheseRecords) {
  PutQuarters("2025", {500'000, 0, 0, 0});
  PutQuarters("2026", {10'000, 2000, 15'000, 1000});
  PutQuarters("2027", {500'000, 0, 0, 0});
  PutStock("L01", kPaper, {.stock_level = 10'000, .quantity_on_hand = 4500});
  PutStock("L02", kPaper, {.stock_level = 1000, .quantity_on_hand = 1000});
  PutDocument("0000001", "01", 1600);
  PutDocument("0000002", "02", 500'000);
  PutDocument("0000003", "01", 2600);
  for (const auto& [location, price] :
       {std::pair{"L01", 70}, {"L02", 50}, {"L03", 0}, {"L04", 90}}) {
    Put<ArticlePriceFile>(FileA03Record{.key = {kPaper, Text<3>(location)}, .unit_price = price});
  }
  const ArticleKey service{"0001", "00010", "SERVICE"};
  Put<GoodsCatalogueFile>(GoodsCatalogueRecord{.article_key = service, .stock_indicator = "2"});
  PutStock("L01", service, {.stock_level = 10'000});

  // Where the scans must end, and a quarter that comes to nothing.
  const StockKey next{"0001", "L01", "00010", "PENS"};
  FileA02Record quarters{.key = {"0001", "2026", "L02", {}, {}, "00010", "PAPER"}};
  Put<QuarterQuantityFile>(quarters);
  quarters.key.article_code = next.article_code;
  quarters.quarter_groups[0].amounts[0] = 9000;
  Put<QuarterQuantityFile>(quarters);
  Put<DocumentQuantityFile>(
      FileA15Record{.key = {next}, .record_kind = "01", .record_amount = 9000});
  Put<ArticlePriceFile>(FileA03Record{.key = {next.article_key(), "L01"}, .unit_price = 1});
  Put<GoodsCatalogueFile>(GoodsCatalogueRecord{{"0002", "00010", "PAPER"}});
  PutStock("L01", {"0002", "00010", "PAPER"}, {.stock_level = 10'000});

  const std::string row = Padded("STATIONERY", 50) + Padded("WHITE PAPER", 50) + "REAMS OF 5" +
                          "0000000003000" + "0000000002000" + "0000000005000" + "0000000010000" +
                          "000000000000050" + "000000000000500";
  EXPECT_THAT(Run(ZOLKT33A), ElementsAre(row));
  EXPECT_THAT(Run(ZOLKT33A), ElementsAre(row));

  const auto demand = [](const std::string& source, const char* quantity) {
    return "000100010" + Padded("PAPER", 15) + source + "01" + Hex(quantity) + Spaces(9) +
           Hex("000000001F 000000001F") + Spaces(6) + Hex("020261226F");
  };
  EXPECT_THAT(
      ReadBytes(DataFile("ZOLKA17"), Order::kAsInserted),
      ElementsAre(demand("L01PLAN           PLAN TEXT 20260305020000000000", "0000000002000F"),
                  demand("L01000000000000000ALMACEN   20260305030000000000", "0000000005000F"),
                  demand("L02ORDER          ORDER TEXT2026010101SUB0000001", "0000000001600C"),
                  demand("L02ORDER          ORDER TEXT2026010101SUB0000003", "0000000002600C")));
}

TEST_F(WorkFiles, TheSummaryTakesTheQuarterOfTheProcessDate) {
  PutQuarters("2026", {1000, 0, 0, 0});
  for (const auto& [month, units] :
       {std::pair{3, 1}, {4, 101}, {6, 101}, {7, 201}, {9, 201}, {10, 301}}) {
    area_.process_date = 20260001 + month * 100;
    EXPECT_EQ(std::stoll(Run(ZOLKT33A).at(0).substr(123, 13)), units * 1000);
  }
}

TEST_F(WorkFiles, TheSummaryTakesNoClassFromAnEarlierCall) {
  const ArticleKey classless{"0001", "00005", "LOOSE"};
  Put<GoodsCatalogueFile>(GoodsCatalogueRecord{classless, "LOOSE"});
  PutStock("L01", classless, {.stock_level = 1000});
  Run(ZOLKT33A);
  EXPECT_EQ(Run(ZOLKT33A).at(0).substr(0, 55), Spaces(50) + "LOOSE");
}

TEST_F(WorkFiles, TheSummaryFilesNoArticleUnderTheClassBeforeItsOwn) {
  for (const auto& [class_code, name, shortage] :
       {std::tuple{10, "VARIOS", 3000}, {20, "JABON", 5000}, {20, "VARIOS", 7000}}) {
    const ArticleKey key{"0001", class_code, Text<15>(name)};
    Put<GoodsCatalogueFile>(GoodsCatalogueRecord{key, Text<50>(name)});
    PutStock("L01", key, {.stock_level = shortage});
  }
  const auto row = [](const char* class_name, const char* name, const char* total) {
    return testing::AllOf(testing::StartsWith(Padded(class_name, 50) + name), HasSubstr(total));
  };
  EXPECT_THAT(Run(ZOLKT33A), ElementsAre(row("", "JABON", "5000"), row("", "VARIOS", "7000"),
                                         row("STATIONERY", "VARIOS", "3000")));
}

TEST_F(WorkFiles, ListingsAndPostingsGiveTheirNamesAndTheMenuRoutinesReturnCode) {
  FilePath stock_file = "STOCK";
  Text<100> summary_file = "SUMMARY";
  StockReceiptRecord receipt;
  StockIssueRecord issue;
  const struct {
    std::function<std::int32_t()> call;
    Text<20> in_usage_log;
    Text<35> in_area;
  } cases[] = {
      {[&] { return ZOLKT03A(&area_); }, "zolkt03a", "ZOLKT03A"},
      {[&] { return ZOLKT10A(&area_, &stock_file); }, "Zolkt10a", "Zolkt10a"},
      {[&] { return ZOLKT33A(&area_, &summary_file); }, "Zolkt33a", "Zolkt33a"},
      {[&] { return ZOLKR16(&area_, &receipt, &purchase_, &location_, &article_); }, "zolkr16",
       "ZOLKR16"},
      {[&] { return ZOLKR22(&area_, &issue, &consumption_, &location_, &article_); }, "zolkr22",
       "ZOLKR22"},
  };
  Text<20> logged;
  Wrap("PLOMA04", [&](Arguments a, const Next&) {
    logged = As<UsageLogRecord>(a[2]).program_text;
    return 77;
  });
  for (const auto& c : cases) {
    EXPECT_EQ(c.call(), 77);
    EXPECT_EQ(logged, c.in_usage_log);
    EXPECT_EQ(area_.running_program_name, c.in_area);
  }
}

TEST_F(WorkFiles, AReceiptAfterAllThreeListingsReachesTheStock) {
  Receive({1000, 10});
  PutDocument("0000001", "01", 1000);
  Restart();
  ZOLKT03A(&area_);
  Run(ZOLKT10A);
  Run(ZOLKT33A);
  Receive({1000, 30});
  EXPECT_THAT(Stock(), ElementsAre(Figures{2000, 20, 0, 40}));
  EXPECT_THAT(reports_, IsEmpty());
}

}  // namespace
}  // namespace zolk::test
