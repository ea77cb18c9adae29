/*
 * Posts goods receipts through the storeroom fixture and checks what they leave behind: movements,
 * stock, batches, ledger entries, raw bytes and the order of calls. A test first adjusts the
 * parameter records of the fixture, such as purchase_ and article_, and then calls Receive or
 * Post. Changes to these records last from one receipt to the next, so the order of statements
 * within a test matters. Tests that post a table of cases call Reset before each one, so that no
 * stock is carried over.
 */
#include "tests/support/storeroom.h"

namespace zolk::test {
namespace {

using Receipts = StoreroomTest;
constexpr Status kFailure{2};

TEST_F(Receipts, AreValuedThus) {
  const struct {
    std::vector<Goods> receipts;
    // Figures read as quantity in thousandths, price, rest and amount. 3000 bought for 1000 gives
    // a price of 1000 * 1000 / 3000 = 333, which accounts for 999 and leaves a rest of 1. A given
    // price wins over an amount, so 400 with 77 still yields 2500 * 400 / 1000 = 1000.
    Figures last_movement;
    // Stock adds up the amounts and derives its price anew: 500 + 1000 over 4000 is 375. Overlong
    // figures lose their leading digits, so the amount 1'999'999'999'999'998 is kept as
    // 999'999'999'999'998.
    Figures stock;
  } cases[] = {
      {{{2500, 0, 1000}}, {2500, 400, 0, 1000}, {2500, 400, 0, 1000}},
      {{{3000, 0, 1000}}, {3000, 333, 1, 1000}, {3000, 333, 1, 1000}},
      {{{2500, 400, 77}}, {2500, 400, 0, 1000}, {2500, 400, 0, 1000}},
      {{{1000, 500}, {3000, 0, 1000}}, {3000, 333, 1, 1000}, {4000, 375, 0, 1500}},
      // Signs do not count when there is a quantity.
      {{{3000, 0, -1000}}, {3000, 333, 1, 1000}, {3000, 333, 1, 1000}},
      {{{-3000, 0, 1000}}, {3000, 333, 1, 1000}, {3000, 333, 1, 1000}},
      {{{-2500, -400}}, {2500, 400, 0, 1000}, {2500, 400, 0, 1000}},
      // Value only, and a price without a quantity.
      {{{0, 0, 7}}, {0, 0, 7, 7}, {0, 7000, 7, 7}},
      {{{3000, 100}, {0, 0, -1300}}, {0, 0, 1300, 1300}, {3000, 333, 1, -1000}},
      {{{3000, 100}, {0, 50, 9}}, {0, 50, 0, 0}, {3000, 100, 0, 300}},
      // Figures too long for their fields.
      {{{70'000'000'002'000, 5}}, {2000, 5, 0, 10}, {2000, 5, 0, 10}},
      {{{2000, 999'999'999'999'999}},
       {2000, 999'999'999'999'999, 0, 999'999'999'999'998},
       {2000, 499'999'999'999'999, 0, 999'999'999'999'998}},
  };
  for (const auto& c : cases) {
    Reset(kByAveragePrice);
    for (const Goods& goods : c.receipts) Receive(goods);
    EXPECT_EQ(Movements().back(), c.last_movement);
    EXPECT_THAT(Stock(), ElementsAre(c.stock));
    EXPECT_THAT(Batches(), IsEmpty());
  }
}

// By price, receipts at the same price share a batch: 2000 and 500 at 50 make 2500 worth 125. By
// date, the receipts of a day share one with an averaged price: 100 + 900 over 3000 is 333, rest
// 1. A receipt without a quantity starts no batch, but its value is added to a dated one that
// exists.
TEST_F(Receipts, StartABatchOrAddToIt) {
  const struct {
    Text<1> valuation_code;
    std::vector<Goods> receipts;
    std::vector<Figures> batches;
    // With price batches the caller keeps the price of the receipt itself, with dated ones it gets
    // that of the whole batch, or 0 if there is none.
    std::int64_t price_left_with_caller;
  } cases[] = {
      {kByPriceBatches,
       {{2000, 50}, {3000, 0, 100}, {500, 50}},
       {{3000, 33, 0, 99}, {2500, 50, 0, 125}},
       50},
      {kByPriceBatches, {{0, 0, 100}, {0, 50}}, {}, 50},
      {kByDatedBatches, {{3000, 0, 1000}}, {{3000, 333, 1, 1000}}, 333},
      {kByDatedBatches, {{1000, 100}, {2000, 450}}, {{3000, 333, 1, 1000}}, 333},
      {kByDatedBatches, {{1000, 100}, {0, 0, 20}}, {{1000, 120, 0, 120}}, 120},
      {kByDatedBatches, {{0, 50}, {0, 0, -20}}, {}, 0},
  };
  for (const auto& c : cases) {
    Reset(c.valuation_code);
    FixClock();
    StockReceiptRecord last;
    for (const Goods& goods : c.receipts) last = Receive(goods);
    EXPECT_EQ(Batches(), c.batches);
    EXPECT_EQ(last.unit_price.value(), c.price_left_with_caller);
    ExpectJournalToReplay();
  }
}

TEST_F(Receipts, WriteTheseBytesInThisOrder) {
  FixClock();
  area_.user_code = 11;
  area_.secondary_user_code = 22;
  article_.valuation_code = kByDatedBatches;
  Put<AccountFile>(AccountRecord{.key = {"0001", article_.stock_account}, .account_code = "ACC"});
  Trace({"ZOLKA03", "ZOLKA05", "ZOLKA06", "ZOLKA34", "DIRNA01", "DIRNA06", "VASKR999", "DIRNR04",
         "DIRNR96"});
  Receive({3000, 0, 1000});
  // The number after a file program is the operation, 5 for a lookup and 2 for an insert. The
  // movement is stored through ZOLKA06 before the new stock record goes in through ZOLKA05.
  EXPECT_THAT(calls_, ElementsAre("ZOLKA05 5", "ZOLKA06 2", "ZOLKA05 2", "ZOLKA34 2", "ZOLKA03 5",
                                  "ZOLKA03 2", "DIRNA06 5", "DIRNA06 2", "DIRNA01 5", "VASKR999",
                                  "DIRNR04", "VASKR999", "DIRNR04", "VASKR999", "DIRNR96"));

  const std::string key = "0001L0100010" + Padded("PAPER", 15);
  const std::string users = Hex("000000011F 000000022F");
  const std::string time = Hex("009070102F");
  // The clock's date differs from the process date 20260305, so the bytes show which of the two a
  // field takes.
  const std::string date = Hex("020261226F");
  const std::string zero = Hex("0000000000000F");
  const std::string quantity = Hex("0000000003000F");
  const std::string price_and_rest = Hex("000000000000333F 000000000000001F");
  // The last half-byte is C in a signed field and F in an unsigned one, which is how the movement
  // below holds the same 1000.
  const std::string amount = Hex("000000000001000C");
  const std::string account = Padded("130101STOCK", 30);

  EXPECT_THAT(ReadBytes(DataFile("ZOLKA05")),
              ElementsAre(key + zero + zero + zero + price_and_rest + "20260305" + quantity +
                          amount + "00000000" + zero + Hex("000000000000000C") + Spaces(20) +
                          users + " " + time + date));
  EXPECT_THAT(ReadBytes(DataFile("ZOLKA06")),
              ElementsAre(key + "202603050907010201BUY" + Spaces(38) + "0000000" + quantity +
                          price_and_rest + Hex("000000000001000F") + "  " + std::string(38, '0') +
                          account + users + "1" + date));
  EXPECT_THAT(ReadBytes(DataFile("ZOLKA34")),
              ElementsAre(key + "20260305" + price_and_rest + "20260305" + quantity + amount +
                          users + "1" + time + date));
  EXPECT_THAT(ReadBytes(DataFile("ZOLKA03")),
              ElementsAre("000100010" + Padded("PAPER", 15) + "L0120260305" +
                          Hex("000000000000333F") + users + "1" + time + date));
  EXPECT_THAT(ReadBytes(DataFile("DIRNA06")), ElementsAre("0001L012026E" + Spaces(35) + "NS" +
                                                          Hex("0000001F") + users + time + date));

  // The two entries of a posting differ only in account and side: side 1 carries the stock
  // account, side 2 a blank one.
  const auto entry = [&](const std::string& side_account, const char* side) {
    return "0001ACCL01LACENTRY120260305E000001" + side_account + "0000" + side +
           Padded("WHITE PAPER", 35) + amount + Hex("000000000000000F") + std::string(31, '0') +
           Spaces(20) + "0000000000" + Hex("000000011F") + std::string(17, '0') + Spaces(23) +
           "000000000BUY" + Spaces(150) + Hex("000000022F") + time + "1" + date;
  };
  EXPECT_THAT(ReadBytes(DataFile("ASIENTOS")),
              ElementsAre(entry(account, "1"), entry(Spaces(30), "2")));
}

// Gives each parameter an entity code of its own, so that the first four bytes of a stored key
// tell which parameter it came from. 00077 and PENS come from the receipt itself.
TEST_F(Receipts, TakeEachPartOfAKeyFromItsOwnParameter) {
  area_.process_date = "19990305";
  purchase_.entity_code = "TYPE";
  location_.location_key.entity_code = "LOCN";
  article_.article_key.entity_code = "ARTC";
  article_.valuation_code = kByPriceBatches;
  Watch("DIRNA01", [](Arguments a) {
    EXPECT_EQ(As<AccountRecord>(a[2]).key.entity_code, "ARTC");
    EXPECT_EQ(As<Text<3>>(a[7]), "00r");
  });
  Post(StockReceiptRecord{"00077", "PENS", {}, 1000, 10});

  for (const auto& [id, key] : {std::pair{"ZOLKA05", "TYPEL0100077PENS"},
                                {"ZOLKA29", "TYPEL0100077PENS"},
                                {"ZOLKA06", "ARTCL0100077PENS"},
                                {"ZOLKA03", "ARTC00077PENS"},
                                {"DIRNA06", "TYPEL011999E"},
                                {"ASIENTOS", "ARTC000L01"}}) {
    EXPECT_THAT(ReadBytes(DataFile(id)).at(0), testing::StartsWith(key));
  }
}

// Each priced receipt has a different price, so the stored 3 shows which one was recorded. Value
// only, another subclass or another class does not count, and the later 4 does not replace the
// first price.
TEST_F(Receipts, RecordTheFirstPriceOfAPurchaseOnly) {
  Receive({0, 0, 100});
  purchase_.movement_subclass = "04";
  Receive({1000, 1});
  purchase_.movement_subclass = "03";
  purchase_.movement_class = "05";
  Receive({1000, 2});
  purchase_.movement_class = "01";
  Script("ZOLKA06", kInsert, {kFailure});  // whatever becomes of the movement
  Receive({1000, 3});
  Receive({1000, 4});
  EXPECT_EQ(Read<FileA03Record>(DataFile("ZOLKA03")).at(0).unit_price.value(), 3);
}

// The first receipt succeeds and provides stock and a batch to update; the failure strikes the
// second. If the stock cannot be read or the movement cannot be stored, nothing more is done. If
// the stock cannot be updated, the batch is left alone too, but the entries are still made.
// Without a document number they are stored under 0.
TEST_F(Receipts, GoOnAfterAFailureOnlyAsFarAsIsSound) {
  const struct {
    const char* program;
    Operation operation;
    std::size_t movements;
    std::int64_t on_hand;
    std::int64_t in_batch;
    std::vector<std::int64_t> document_numbers;
  } cases[] = {
      {"ZOLKA05", kGetEqual, 1, 1000, 1000, {1, 1}},
      {"ZOLKA06", kInsert, 1, 1000, 1000, {1, 1}},
      {"ZOLKA05", kUpdate, 2, 1000, 1000, {1, 1, 2, 2}},
      {"ZOLKA29", kUpdate, 2, 2000, 1000, {1, 1, 2, 2}},
      {"DIRNA06", kGetEqual, 2, 2000, 2000, {1, 1, 0, 0}},
      {"DIRNA06", kUpdate, 2, 2000, 2000, {1, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    Reset(kByPriceBatches);
    Receive({1000, 10});
    Script(c.program, c.operation, {kFailure});
    Receive({1000, 10});
    EXPECT_EQ(Movements().size(), c.movements);
    EXPECT_EQ(Stock().at(0)[0], c.on_hand);
    EXPECT_EQ(Batches().at(0)[0], c.in_batch);
    std::vector<std::int64_t> numbers;
    for (const auto& entry : Entries()) numbers.push_back(entry.document_number.value());
    EXPECT_EQ(numbers, c.document_numbers);
  }
}

TEST_F(Receipts, AreCountedButNotBookedIfTheirTypeSaysSo) {
  purchase_.accounting_switch = "2";
  Text<7> last_status;
  Watch("PLOMA04", [&](Arguments a) { last_status = As<Text<7>>(a[4]); });
  Receive({1000, 10});
  EXPECT_EQ(ReadBytes(DataFile("DIRNA06")).size(), 1);
  EXPECT_THAT(Entries(), IsEmpty());
  EXPECT_EQ(last_status, "0000000");  // although there is no account
}

TEST_F(Receipts, WithAMalformedNumberAreReportedAndNotPosted) {
  const auto before = Snapshot();
  Watch("DIRNR96", [](Arguments a) { EXPECT_TRUE(As<ProgramId>(a[15]).IsBlank()); });
  Trace({"DIRNR96"});
  // Each record has one bad field: a comma, a minus sign as a character, and a sign letter that is
  // not in the last place.
  Post(StockReceiptRecord{.receipt_quantity = "1,5", .unit_price = 1});
  Post(StockReceiptRecord{.receipt_quantity = 1, .unit_price = "-1"});
  Post(StockReceiptRecord{.receipt_quantity = 1, .receipt_amount = "p1"});
  EXPECT_EQ(reports_, std::vector<std::string>(3, "ZOLKR16 0 9001"));
  EXPECT_EQ(calls_.size(), 3);
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace zolk::test
