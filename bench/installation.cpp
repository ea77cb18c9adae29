/*
 * Builds a throwaway store for one benchmark and deletes it afterwards. The constructor starts the
 * run, enters the articles inside one bracket, then stops and starts again. Records follow from
 * the article number alone, so a benchmark can compute an article or its stock key again instead
 * of reading it from the store.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bench/bench.h"
#include "zolk/standalone.h"

namespace zolk::bench {
namespace {

constexpr int kArticlesPerClass = 100;

// Descriptions are in another order than codes, as real ones are.
Text<50> Description(int number) {
  // The product wraps modulo 2^32, and the odd multiplier keeps distinct numbers distinct. Number
  // 1 gives 2654435761 and number 2 gives 1013904226, so article 2 sorts before article 1. Ten
  // digits hold any 32-bit value.
  const std::uint32_t scrambled = static_cast<std::uint32_t>(number) * 2654435761U;
  return Text<50>(Join(Text("DESCRIPCION "), Digits<10>(scrambled)).view());
}

template <typename File, typename Record>
void Insert(const Caller& caller, const Record& record) {
  File file(caller, OpenMode::kNormal);
  file.record() = record;
  Require(file.Insert() == Status::kSuccess, "an insert succeeds");
}

}  // namespace

// `what` completes the printed sentence, so word it as the fact that should hold.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "zolk_bench: it does not hold that %s\n", what);
  zolk_end_run(EXIT_FAILURE);
}

Installation::Installation(const std::filesystem::path& folder, int articles)
    : folder_(folder / "installation") {
  // Inserts accept no status but success, so leftovers under the same keys must go first.
  std::filesystem::remove_all(folder_);
  Require(zolk_start(folder_.c_str(), area_.get()) == 0, "the installation starts");
  zolk_enter("BENCH");
  for (int number = 0; number < articles; ++number) Enter(number);
  zolk_leave();

  // What is measured begins with a run of its own, on a store that is at rest.
  zolk_stop();
  Require(zolk_start(folder_.c_str(), area_.get()) == 0, "the installation restarts");
}

Installation::~Installation() {
  zolk_stop();
  std::filesystem::remove_all(folder_);
}

// Number 250 falls in class 3, as 1 + 250 / 100.
GoodsCatalogueRecord Installation::Article(int number) {
  return {.article_key = {"0001", 1 + number / kArticlesPerClass, Digits<15>(number)},
          .description = Description(number),
          .unit_of_measure_area = "PIEZA",
          .valuation_code = kByAveragePrice};
}

StockKey Installation::StockKeyOf(const GoodsCatalogueRecord& article) {
  return {"0001", "001", article.article_key.class_code, article.article_key.article_code};
}

void Installation::Enter(int number) {
  const GoodsCatalogueRecord article = Article(number);
  const ArticleKey& key = article.article_key;
  // Numbers 0, 100, 200 and so on first enter their class, a catalogue record without an article
  // code. Negating the number gives the class another description than its article, except at 0.
  if (number % kArticlesPerClass == 0) {
    Insert<GoodsCatalogueFile>(
        caller_, GoodsCatalogueRecord{{"0001", key.class_code}, Description(-number)});
  }
  Insert<GoodsCatalogueFile>(caller_, article);
  Insert<ArticlePriceFile>(caller_, FileA03Record{.key = {key, "001"}, .unit_price = 250});
  // Quantities are in thousandths: 100 units at 250 are worth 25'000, and the level of 120 units
  // leaves 20 short. Change these figures together.
  Insert<StockFile>(caller_, StockRecord{.stock_key = StockKeyOf(article),
                                         .stock_level = 120'000,
                                         .average_price = 250,
                                         .quantity_on_hand = 100'000,
                                         .stock_value = 25'000});
  if (number % 10 != 0) return;

  FileA02Record quarters{
      .key = {
          "0001", area_->process_date.year(), "001", "PLAN", {}, key.class_code, key.article_code}};
  for (auto& group : quarters.quarter_groups) group.amounts = {5000, 0, 0, 0};
  Insert<QuarterQuantityFile>(caller_, quarters);
  Insert<ArticleParameterFile>(caller_, ArticleParameterRecord{key, "CAJA", 12'000});
  Insert<DocumentQuantityFile>(caller_,
                               FileA15Record{.key = {StockKeyOf(article), area_->process_date},
                                             .record_kind = "01",
                                             .record_amount = 3000});
}

}  // namespace zolk::bench
