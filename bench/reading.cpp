// What a scan and the three listings cost.
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "bench/bench.h"
#include "zolk/zolk.h"

namespace zolk::bench {
namespace {

// Reads a whole file straight through the record manager, and returns how many records it has.
int ScanDirectly(CommonArea& area, FilePath name) {
  PositionBlock position_block;
  auto record = Text<400>::Filled('\0');
  Binary16 data_length = sizeof(record);
  Binary16 key_number = 0;
  const auto perform = [&](Binary16 operation, void* key) {
    Binary16 status;
    Call("_BTRV", {&operation, &status, &position_block, &record, &data_length, key, &key_number,
                   &area.record_manager_text, &area.record_manager_number});
    return status.value() == 0;
  };

  int count = 0;
  zolk_enter("BENCH");
  perform(Code(Operation::kOpen), &name);
  for (bool found = perform(Code(Operation::kGetGreaterOrEqual), &record); found;
       found = perform(Code(Operation::kGetNext), &record)) {
    ++count;
  }
  perform(Code(Operation::kClose), &name);
  zolk_leave();
  return count;
}

int ScanThroughProgram(const Caller& caller) {
  GoodsCatalogueFile catalogue(caller, OpenMode::kReadOnly);
  int count = 0;
  zolk_enter("BENCH");
  for (Status status = catalogue.GetGreaterOrEqual({}); status == Status::kSuccess;
       status = catalogue.GetNext()) {
    ++count;
  }
  zolk_leave();
  return count;
}

constexpr std::array kListings{"ZOLKT03A", "ZOLKT10A", "ZOLKT33A"};
using Costs = std::array<double, kListings.size()>;

// The first call of each listing on a new installation, with its commit, for each article.
Costs CostsPerArticle(const Settings& settings, int articles) {
  const Installation installation(settings.folder, articles);
  CommonArea& area = installation.caller().area;
  Text<100> by_location = "EXISTENCIA";
  Text<100> summary = "NECESIDADES";
  const Costs costs{Microseconds([&] { ZOLKT03A(&area); }) / articles,
                    Microseconds([&] { ZOLKT10A(&area, &by_location); }) / articles,
                    Microseconds([&] { ZOLKT33A(&area, &summary); }) / articles};
  Require(ScanDirectly(area, R"(C:\DATOS\00000001.1)") > articles &&
              ScanDirectly(area, "EXISTENCIA") == articles &&
              ScanDirectly(area, "NECESIDADES") == articles,
          "every article is in the listing and in both work files");
  return costs;
}

}  // namespace

void CatalogueScan(benchmark::State& state, const Settings& settings) {
  const Installation installation(settings.folder, settings.articles);
  const Caller& caller = installation.caller();
  double program_time = 0;
  double direct_time = 0;
  int count = 0;
  const auto scan_directly = [&] { count = ScanDirectly(caller.area, R"(C:\DATOS\ZOLKA01.DAT)"); };
  scan_directly();  // neither side is to pay for filling the cache
  while (state.KeepRunning()) {
    for (int round = 0; round < settings.rounds; ++round) {
      direct_time += Microseconds(scan_directly);
      program_time +=
          Microseconds([&] { Require(ScanThroughProgram(caller) == count, "both scans agree"); });
    }
  }
  state.counters["ratio"] = program_time / direct_time;
  state.counters["us_per_record"] = program_time / settings.rounds / count;
}

void Listings(benchmark::State& state, const Settings& settings) {
  while (state.KeepRunning()) {
    // The small size is over so quickly that it takes a median. It still outlasts the hundredth of
    // a second for which the run-time holds a text copy open, so no waiting is part of its cost.
    std::array<Costs, 5> few{};
    for (Costs& costs : few) costs = CostsPerArticle(settings, settings.articles);
    const Costs many = CostsPerArticle(settings, settings.many_articles);
    for (std::size_t i = 0; i < kListings.size(); ++i) {
      std::ranges::sort(few, {}, [i](const Costs& costs) { return costs[i]; });
      state.counters[kListings[i] + std::string("_ratio")] = many[i] / few[few.size() / 2][i];
      state.counters[kListings[i] + std::string("_us")] = many[i];
    }
  }
  // Of the whole process, so the filling of the store counts too.
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

}  // namespace zolk::bench
