/*
 * Checks that the books still agree with one another after long or disturbed runs. One test posts
 * a random mixture of receipts and issues and reconciles the result. The other repeats a short
 * run, makes a different write fail each time, and checks the journal afterwards.
 */
#include <random>

#include "tests/support/storeroom.h"

namespace zolk::test {
namespace {

using Reconciliation = StoreroomTest;

TEST_F(Reconciliation, HoldsAfterARandomRunOverAllValuationCodes) {
  const std::pair<Text<15>, Text<1>> articles[] = {
      {"AVERAGE", "1"}, {"BATCH-PRICE", "2"}, {"BATCH-DATED", "3"}, {"OTHER", " "}};
  std::mt19937 random(4);
  const auto between = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution(low, high)(random);
  };

  zolk_enter("TEST");
  for (int step = 0; step < 1500; ++step) {
    // 1500 steps at 60 a day end on 20260325, so plain addition stays within the month.
    area_.process_date = 20260301 + step / 60;
    std::tie(article_.article_key.article_code, article_.valuation_code) = articles[between(0, 3)];
    location_.location_key.location_code = between(0, 1) == 0 ? Text("L01") : Text("L02");
    Goods goods{.quantity = between(1, 20) * 250};
    // 0 and 1 give a price, 2 and 3 an amount, 4 neither; the last is used for issues only.
    const std::int64_t given = between(0, 4);
    if (given < 2) goods.price = between(1, 5) * 1111;
    if (given == 2 || given == 3) goods.amount = between(1000, 20'000);

    if (between(0, 1) == 0 && given != 4) {
      Receive(between(0, 19) == 0 ? Goods{0, 0, between(1, 99)} : goods);
    } else {
      Issue(goods);
    }
  }
  zolk_leave();

  EXPECT_THAT(reports_, IsEmpty());
  EXPECT_GT(Entries().size(), 2000);
  EXPECT_GT(Movements().size(), Entries().size() / 2);  // some issues drew on several batches
  EXPECT_GT(messages_.size(), 50);
  ExpectBooksToReconcile();
}

TEST_F(Reconciliation, TheJournalClaimsNoWriteThatFailed) {
  for (const Text<1>& valuation_code : {kByAveragePrice, kByPriceBatches, kByDatedBatches}) {
    int writes = 0;
    // A round leaves in writes the number of writes it saw. With N of them the rounds run up to N
    // + 1, in which none fails.
    for (int failing = 1; failing <= writes + 1; ++failing) {
      SCOPED_TRACE(failing);
      Reset(valuation_code);
      writes = 0;
      for (const char* program :
           {"ZOLKA03", "ZOLKA05", "ZOLKA06", "ZOLKA29", "ZOLKA34", "DIRNA06"}) {
        Wrap(program, [&](Arguments a, const Next& next) {
          if (As<Digits<5>>(a[1]).value() > Code(kDelete) || ++writes != failing) return next();
          // Answers in place of the program, so the write does not take place.
          As<Digits<7>>(a[a.size() - 3]) = 18;
          return 0;
        });
      }
      zolk_enter("TEST");
      Receive({2000, 10});
      Receive({1000, 10});
      area_.process_date = area_.process_date.value() + 1;
      Receive({3000, 20});
      Issue({1000, 20});
      // With batches, each holds 3000 at the most by now, so this issue must draw on both.
      Issue({4000, 15});
      zolk_leave();
      ExpectJournalToReplay();
    }
    EXPECT_GE(writes, 16);
  }
}

}  // namespace
}  // namespace zolk::test
