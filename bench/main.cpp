/*
 * Registers the five benchmarks with shared settings and runs them in the order added.
 */
#include <cstdio>
#include <string_view>

#include "bench/bench.h"

int main(int argc, char** argv) {
  using namespace zolk::bench;
  // Takes the library's own options out of argc and argv, so the checks below count only FOLDER
  // and `--small`, which must come in that order.
  benchmark::Initialize(&argc, argv);
  const bool small = argc == 3 && argv[2] == std::string_view("--small");
  if (argc != 2 && !small) {
    std::fputs("usage: zolk_bench FOLDER [--small] [Google Benchmark's options]\n", stderr);
    return 2;
  }
  Settings settings{.folder = argv[1]};
  if (small) settings = {.folder = argv[1], .articles = 4000, .many_articles = 8000, .rounds = 2};

  const auto add = [&](const char* name, auto* function) {
    benchmark::RegisterBenchmark(name, function, settings)->Iterations(1)->Unit(benchmark::kSecond);
  };
  add("listings", Listings);  // first, so that the peak of memory is its own
  add("receipt", Receipts);
  add("issue", Issues);
  add("batch_issue", BatchIssues);
  add("catalogue_scan", CatalogueScan);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
