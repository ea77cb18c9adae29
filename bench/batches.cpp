// An issue drawn from batches, with many batches that it leaves alone against few.
#include <cstdint>

#include "bench/bench.h"
#include "zolk/zolk.h"

namespace zolk::bench {
namespace {

constexpr int kIssues = 100;
constexpr std::int64_t kBatchQuantity = 1'000'000;

// Each issue uses up the first batch and draws on the second. The first is then received again.
double TimeIssues(const Settings& settings, const Text<1>& valuation_code, int batches) {
  const Installation installation(settings.folder, 0);
  CommonArea& area = installation.caller().area;
  MovementTypeRecord type{.entity_code = "0001"};
  LocationRecord location{.location_key = {"0001", "001"}};
  GoodsCatalogueRecord article = Installation::Article(0);
  article.valuation_code = valuation_code;

  // A later batch is both newer and dearer.
  const auto receive = [&](int batch) {
    area.process_date = (2000 + batch) * 10'000 + 101;
    StockReceiptRecord receipt{.class_code = article.article_key.class_code,
                               .article_code = article.article_key.article_code,
                               .receipt_quantity = kBatchQuantity,
                               .unit_price = 100 + batch};
    ZOLKR16(&area, &receipt, &type, &location, &article);
  };
  zolk_enter("BENCH");
  for (int batch = 1; batch < batches; ++batch) receive(batch);
  zolk_leave();

  double time = 0;
  for (int i = 0; i < kIssues; ++i) {
    receive(0);
    StockIssueRecord issue{
        .issue_quantity = kBatchQuantity + 1000, .unit_price = 1, .location_code = "001"};
    time += Microseconds([&] { ZOLKR22(&area, &issue, &type, &location, &article); });
    Require(issue.issue_quantity.value() == 0, "the batches cover the issue");
  }
  return time;
}

}  // namespace

void BatchIssues(benchmark::State& state, const Settings& settings) {
  const auto ratio = [&](const Text<1>& valuation_code) {
    double few = 0;
    double many = 0;
    for (int round = 0; round < settings.rounds; ++round) {
      few += TimeIssues(settings, valuation_code, 10);
      many += TimeIssues(settings, valuation_code, 1000);
    }
    return many / few;
  };
  while (state.KeepRunning()) {
    state.counters["price_ratio"] = ratio(kByPriceBatches);
    state.counters["dated_ratio"] = ratio(kByDatedBatches);
  }
}

}  // namespace zolk::bench
