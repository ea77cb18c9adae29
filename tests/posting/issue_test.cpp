#include "tests/support/storeroom.h"

namespace zolk::test {
namespace {

constexpr Status kFailure{2};

class Issues : public StoreroomTest {
 protected:
  // Three batches, each of a day of its own, that are dearest when oldest: 6000 worth 1300.
  void StockThreeBatches(const Text<1>& valuation_code) {
    Reset(valuation_code);
    for (const Goods& goods : {Goods{3000, 0, 1000}, Goods{1000, 200}, Goods{2000, 50}}) {
      area_.process_date = 20260301 + static_cast<std::int64_t>(Movements().size());
      Receive(goods);
    }
  }
};

TEST_F(Issues, AtTheAveragePriceAreValuedThus) {
  const struct {
    Goods issue;
    Figures movement;
    Figures stock;
    std::int64_t remaining_value;
  } cases[] = {
      {{1000}, {1000, 333, 1, 334}, {2000, 333, 0, 666}, 666},
      {{3000}, {3000, 333, 1, 1000}, {0, 0, 0, 0}, 0},
      {{3000, 0, 1000}, {3000, 333, 1, 1000}, {0, 0, 0, 0}, 0},
      {{3000, 300, 5}, {3000, 300, 0, 900}, {0, 100'000, 100, 100}, 0},
      {{1000, 1501}, {1000, 1501, 0, 1501}, {2000, 250, 1001, -501}, 500},
  };
  for (const auto& c : cases) {
    Reset(kByAveragePrice);
    Receive({3000, 0, 1000});
    const StockIssueRecord issue = Issue(c.issue);
    EXPECT_THAT(Movements(1), ElementsAre(c.movement));
    EXPECT_THAT(Stock(), ElementsAre(c.stock));
    EXPECT_EQ(issue.issue_amount.value(), c.movement[3]);
    EXPECT_EQ(issue.average_price.value(), c.stock[1]);
    EXPECT_EQ(issue.remaining_value.value(), c.remaining_value);
  }
}

TEST_F(Issues, AtTheAveragePriceLeaveTheStockIfSwitchedOffOrNotStored) {
  Receive({3000, 0, 1000});
  const auto stock = ReadBytes(DataFile("ZOLKA05"));
  Script("ZOLKA06", kInsert, {kFailure});
  Issue({1000});
  EXPECT_EQ(Entries().size(), 2);

  area_.companion_amount_switch = "1";
  EXPECT_EQ(Issue({3000, 0, 1000}).issue_amount.value(), 999);
  EXPECT_EQ(Entries().size(), 4);
  EXPECT_EQ(ReadBytes(DataFile("ZOLKA05")), stock);
}

TEST_F(Issues, DrawOnBatchesThus) {
  const struct {
    Text<1> valuation_code;
    Goods issue;
    std::vector<Figures> movements;
    std::vector<Figures> batches;
    std::int64_t quantity_left_with_caller;
  } cases[] = {
      // The batch of exactly the price, given or derived.
      {kByPriceBatches,
       {1000, 200},
       {{1000, 200, 0, 200}},
       {{2000, 50, 0, 100}, {3000, 333, 0, 999}},
       1000},
      {kByPriceBatches,
       {2000, 0, 667},
       {{2000, 333, 0, 666}},
       {{2000, 50, 0, 100}, {1000, 200, 0, 200}, {1000, 333, 0, 333}},
       2000},
      // The cheapest first.
      {kByPriceBatches,
       {2000, 1},
       {{2000, 50, 0, 100}},
       {{1000, 200, 0, 200}, {3000, 333, 0, 999}},
       0},
      {kByPriceBatches,
       {3500, 1},
       {{2000, 50, 0, 100}, {1000, 200, 0, 200}, {500, 333, 0, 166}},
       {{2500, 333, 0, 832}},
       0},
      // The oldest first, with its residue.
      {kByDatedBatches,
       {1000},
       {{1000, 333, 1, 334}},
       {{2000, 333, 0, 666}, {1000, 200, 0, 200}, {2000, 50, 0, 100}},
       0},
      {kByDatedBatches,
       {4500, 9999},
       {{3000, 333, 1, 1000}, {1000, 200, 0, 200}, {500, 50, 0, 25}},
       {{1500, 50, 0, 75}},
       0},
  };
  for (const auto& c : cases) {
    StockThreeBatches(c.valuation_code);
    const StockIssueRecord issue = Issue(c.issue);
    EXPECT_EQ(Movements(3), c.movements);
    EXPECT_EQ(Batches(), c.batches);
    EXPECT_EQ(issue.issue_quantity.value(), c.quantity_left_with_caller);

    std::int64_t amount = 0;
    for (const Figures& movement : c.movements) amount += movement[3];
    const auto [quantity, price, residue, value] = Stock().at(0);
    EXPECT_EQ(quantity, 6000 - c.issue.quantity);
    EXPECT_EQ(value, 1300 - amount);
    EXPECT_EQ(issue.issue_amount.value(), value - residue);
    EXPECT_TRUE(issue.average_price.IsBlank());
    EXPECT_EQ(Entries().back().movement_amount.value(), amount);
  }
}

TEST_F(Issues, CloseWithWhatNoBatchCovered) {
  // Stock from before the article was kept in batches. The batch of another article ends the scan.
  Receive({6000, 0, 1000});
  Put<DatedBatchFile>(
      FileA34Record{.key = {{"0001", "L01", "00010", "PENS"}}, .batch_quantity = 9});
  article_.valuation_code = kByDatedBatches;
  EXPECT_EQ(Issue({3000, 0, 100}).issue_quantity.value(), 3000);
  Receive({1000, 70});
  EXPECT_EQ(Issue({3000, 0, 100}).issue_quantity.value(), 2000);
  EXPECT_THAT(Movements(1), ElementsAre(Figures{3000, 33, 1, 100}, Figures{1000, 70, 0, 70},
                                        Figures{1000, 70, 0, 70}, Figures{2000, 33, 0, 66}));
  EXPECT_THAT(Stock(), ElementsAre(Figures{1000, 834, 0, 834}));
}

TEST_F(Issues, LowerTheStockByWhatWasDrawnOrRecorded) {
  const struct {
    Goods issue;
    std::vector<Status> batch_deletes;
    std::vector<Status> movement_inserts;
    std::int64_t quantity;
    std::int64_t value;
  } cases[] = {
      // The batch of exactly the price.
      {{1000, 100}, {kFailure}, {}, 2000, 200},
      {{1000, 100}, {}, {kFailure}, 2000, 300},
      {{1000, 100}, {kFailure}, {kFailure}, 3000, 300},
      // A scan, and its closing movement.
      {{1500, 10}, {}, {Status::kSuccess, kFailure}, 2000, 200},
      {{1500, 10}, {kFailure}, {kFailure}, 3000, 300},
  };
  for (const auto& c : cases) {
    Reset(kByAveragePrice);
    Receive({2000, 100});
    article_.valuation_code = kByPriceBatches;
    Receive({1000, 100});
    Script("ZOLKA29", kDelete, c.batch_deletes);
    Script("ZOLKA06", kInsert, c.movement_inserts);
    Issue(c.issue);
    EXPECT_EQ(Stock().at(0)[0], c.quantity);
    EXPECT_EQ(Stock().at(0)[3], c.value);
  }
}

TEST_F(Issues, OfNoAmountAreNotBooked) {
  Receive({1000, 1});
  Trace({"ZOLKA06", "DIRNA01", "DIRNR04"});
  Issue({1});
  EXPECT_THAT(calls_, ElementsAre("ZOLKA06 2"));
  EXPECT_EQ(Journal().back().posting_program, "ZOLKR22");
}

TEST_F(Issues, TakeEachPartOfAKeyFromItsOwnParameter) {
  article_.valuation_code = kByPriceBatches;
  Receive({1000, 10});
  const StockIssueRecord issue = IssueOf({1000, 10});
  area_.entity_code = "AREA";
  consumption_.entity_code = "TYPE";
  location_.location_key = {"LOCN", "L99"};
  std::string keys;
  for (const char* program : {"ZOLKA29", "DIRNA06", "ZOLKA06"}) {
    Watch(program, [&](Arguments a) { keys.append(As<Text<7>>(a[2]).view()) += ' '; });
  }
  Post(issue);
  // The look-up of the batch, the counter's read and write, the scan, the delete, the movement.
  EXPECT_EQ(keys, "TYPEL01 TYPEL01 TYPEL01 0001L01 0001L01 0001L01 ");
  EXPECT_EQ(Entries().back().location_code, "L01");
}

TEST_F(Issues, PassOverABatchThatCannotBeWritten) {
  StockThreeBatches(kByDatedBatches);
  Script("ZOLKA34", kDelete, {kFailure});
  Issue({3500, 10});
  EXPECT_THAT(Movements(3), ElementsAre(Figures{1000, 200, 0, 200}, Figures{2000, 50, 0, 100},
                                        Figures{500, 10, 0, 5}));
  EXPECT_THAT(Batches(), ElementsAre(Figures{3000, 333, 1, 1000}));
}

TEST_F(Issues, AreRefusedWithoutChangingAFile) {
  const struct {
    Text<1> valuation_code;
    Goods issue;
    std::int64_t message;
    std::function<void(StockIssueRecord&)> also = [](StockIssueRecord&) {};
  } cases[] = {
      {"1", {1000}, 3840, [&](auto&) { Script("ZOLKA05", kGetEqual, {Status::kLocked}); }},
      {"1", {0, 5}, 3843},
      {"1", {1}, 3843, [](auto& issue) { issue.issue_quantity = {}; }},
      {"1", {6001}, 3847},
      {"1", {1}, 3847, [](auto& issue) { issue.location_code = "L02"; }},
      {"2", {1000}, 3846},
      {"2", {1000, 1301}, 3848},
      {"9", {1000, 1301}, 3848},
      {"2", {1000, 1300}, 3844, [&](auto&) { consumption_.movement_class = "04"; }},
      {"3", {1000}, 3844, [&](auto&) { consumption_.movement_class = "04"; }},
      {"2", {1001, 200}, 3849},
      {"3", {2000, 0, 400}, 3849},
      {"2", {1000, 0, 200}, 3850, [](auto& issue) { issue.issue_amount = 201; }},
      // Not refusals, but ends before the first write.
      {"1", {1000}, 0, [&](auto&) { Script("ZOLKA05", kGetEqual, {kFailure}); }},
      {"2", {1000, 200}, 0, [&](auto&) { Script("ZOLKA29", kGetEqual, {kFailure}); }},
      {"1", {1000}, 9001, [](auto& issue) { issue.issue_quantity = "1.5"; }},
      {"1", {1000}, 9001, [](auto& issue) { issue.unit_price = "00000000000000r"; }},
      {"1", {1000}, 9001, [](auto& issue) { issue.given_amount = "x"; }},
      {"1", {1000}, 9001, [](auto& issue) { issue.document_number = "A-1"; }},
  };
  StockThreeBatches(kByPriceBatches);
  const auto before = Snapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Restart();
    article_.valuation_code = c.valuation_code;
    consumption_.movement_class = "02";
    StockIssueRecord issue = IssueOf(c.issue);
    c.also(issue);
    Trace({"DIRNR04", "DIRNR96"});
    Post(issue);
    const bool refused = c.message != 0 && c.message != 9001;
    EXPECT_EQ(messages_, std::vector(refused ? 1 : 0, c.message));
    EXPECT_EQ(reports_, std::vector<std::string>(c.message == 9001 ? 1 : 0, "ZOLKR22 0 9001"));
    EXPECT_THAT(calls_, ElementsAre("DIRNR96"));
    EXPECT_TRUE(Snapshot() == before);
  }
}

TEST_F(Issues, RefusedForRoundingGoThroughByTheirAmountRoundedUp) {
  const struct {
    std::int64_t half;  // received twice, at 333
    std::int64_t amount;
  } cases[] = {
      {500, 333},  // gives the batch's own price
      {750, 500},  // rounded up from 499.5
      {200, 134},  // gives a price that no batch has
  };
  for (const auto& c : cases) {
    Reset(kByPriceBatches);
    Receive({c.half, 333});
    Receive({c.half, 333});
    Issue({2 * c.half, 333});
    EXPECT_THAT(messages_, ElementsAre(3848));

    Issue({2 * c.half, 0, c.amount});
    EXPECT_EQ(Stock().at(0)[0], 0);
    EXPECT_EQ(Stock().at(0)[3], -1);
    EXPECT_THAT(Batches(), IsEmpty());
  }
}

TEST_F(Issues, WriteTheseBytesInThisOrder) {
  FixClock();
  article_.valuation_code = kByPriceBatches;
  Receive({3000, 100});
  area_.user_code = 11;
  area_.secondary_user_code = 22;
  Trace({"ZOLKA05", "ZOLKA06", "ZOLKA29", "DIRNA01", "DIRNA06", "DIRNR04", "DIRNR96"});

  std::string issue = Spaces(84) + "000000000000000" + "0000000001000" + "000000000000099";
  issue = Padded(issue, 187) + "REF-FOUR" + Spaces(120) + "L01" + Spaces(417) +
          Padded("REF-ONE", 15) + Padded("REF-TWO", 35) + "000000" + Padded("REF-THREE", 30);
  ZOLKR22(&area_, issue.data(), &consumption_, &location_, &article_);
  EXPECT_THAT(calls_, ElementsAre("ZOLKA05 5", "ZOLKA29 5", "DIRNA06 5", "DIRNA06 2", "ZOLKA29 9",
                                  "ZOLKA29 3", "ZOLKA06 2", "ZOLKA05 3", "DIRNA01 5", "DIRNR04",
                                  "DIRNR04", "DIRNR96"));
  EXPECT_EQ(issue.substr(195, 88), BytesOf(area_.report_heading_texts));

  const std::string key = "0001L0100010" + Padded("PAPER", 15);
  const std::string users = Hex("000000011F 000000022F");
  const std::string time = Hex("009070102F");
  const std::string process_date = Hex("020260305F");
  EXPECT_EQ(ReadBytes(DataFile("ZOLKA06")).at(1),
            key + "202603050907010202USE" + Padded("REF-ONE", 28) + Padded("REF-TWO", 10) +
                "0000001" +
                Hex("0000000001000F 000000000000100F 000000000000000F 000000000000100F") + "07" +
                Padded("REF-THREE", 30) + "REF-FOUR" + Padded("130101STOCK", 30) + users + "1" +
                Hex("020261226F"));
  EXPECT_THAT(
      ReadBytes(DataFile("ZOLKA29")),
      ElementsAre(key + "000000000000100" + Hex("000000000000000F") + "20260305" +
                  Hex("0000000002000F 000000000000200C") + users + "1" + time + process_date));
  EXPECT_EQ(ReadBytes(DataFile("ZOLKA05")).at(0).substr(130),
            users + " " + time + Hex("020261226F"));
  EXPECT_EQ(ReadBytes(DataFile("DIRNA06")).at(1).substr(53), users + time + process_date);

  const auto entries = ReadBytes(DataFile("ASIENTOS"), Order::kAsInserted);
  const std::string start = "0001000L01LACENTRY220260305S000001";
  EXPECT_EQ(entries.at(2).substr(0, 69), start + Padded("130101STOCK", 30) + "00002");
  EXPECT_EQ(entries.at(3).substr(0, 69), start + Padded("510202EXPENSE", 30) + "00001");

  // The batch of exactly the price is stamped with the day's own date.
  Issue({1000, 100});
  EXPECT_EQ(Read<FileA29Record>(DataFile("ZOLKA29")).at(0).stamp.date.value(), 20261226);
}

TEST_F(Issues, TakeTheCallersNumberOrTheNextOrNone) {
  Receive({9000, 100});
  StockIssueRecord numbered = IssueOf({1000});
  numbered.document_number = 123456;
  Issue({1000});
  Post(numbered);
  Script("DIRNA06", kGetEqual, {kFailure});
  Issue({1000});
  Issue({1000});

  std::vector<std::int64_t> numbers;
  for (const auto& movement : Read<FileA06Record>(DataFile("ZOLKA06"), Order::kAsInserted)) {
    numbers.push_back(movement.document_number.value());
  }
  EXPECT_THAT(numbers, ElementsAre(0, 1, 123456, 0, 2));
  EXPECT_EQ(Entries().at(4).document_number, "123456");
}

}  // namespace
}  // namespace zolk::test
