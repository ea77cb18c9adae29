// Each benchmark times the work and what it is held against in one run, and reports their `ratio`.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "fileaccess/client.h"

namespace zolk::bench {

struct Settings {
  std::filesystem::path folder;  // for the installations, which are removed again
  int articles = 10'000;
  int many_articles = 1'000'000;
  int rounds = 20;
};

void Receipts(benchmark::State& state, const Settings& settings);
void Issues(benchmark::State& state, const Settings& settings);
void BatchIssues(benchmark::State& state, const Settings& settings);
void CatalogueScan(benchmark::State& state, const Settings& settings);
void Listings(benchmark::State& state, const Settings& settings);

// A run on a new installation. Every article has a price and a stock that falls short of its level;
// every tenth has a conversion and a demand in files A02 and A15.
class Installation {
 public:
  Installation(const std::filesystem::path& folder, int articles);
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;
  ~Installation();

  static GoodsCatalogueRecord Article(int number);
  static StockKey StockKeyOf(const GoodsCatalogueRecord& article);

  const Caller& caller() const { return caller_; }
  std::filesystem::path store() const { return folder_ / "zolk.db"; }

 private:
  void Enter(int number);

  const std::filesystem::path folder_;
  const std::unique_ptr<CommonArea> area_ = std::make_unique<CommonArea>();
  RequestItems items_;
  const Caller caller_{*area_, items_.AsRequest()};
};

// A benchmark that measures something other than it claims must not print a figure.
void Require(bool condition, const char* what);

template <typename Work>
double Microseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace zolk::bench
