// The functions of zolk/runtime.h and zolk/standalone.h. No exception of ours gets past them.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <utility>

#include "records/common_area.h"
#include "records/suite_records.h"
#include "standalone/failure.h"
#include "standalone/run.h"
#include "zolk/runtime.h"
#include "zolk/standalone.h"

namespace zolk::standalone {
namespace {

// Not destroyed at exit: a host's own destructors may still be calling, and a process that ends
// without zolk_stop has nothing to save.
Run* current_run = nullptr;

// Does `work` on the current run. If it fails, the run ends.
template <typename Work>
auto WithRun(const Work& work) {
  try {
    if (current_run == nullptr) throw Failure("no run is in progress: call zolk_start first");
    return work(*current_run);
  } catch (const UncertainCommit& failure) {
    Say(failure.what());
    Say("the run ends; the outcome of its last call is unknown: look whether it was stored before "
        "you repeat it");
  } catch (const std::exception& failure) {
    Say(failure.what());
    Say("the run ends; nothing of its unfinished call was stored");
  }
  zolk_stop();
  std::exit(EXIT_FAILURE);
}

void FillCommonArea(CommonArea& area) {
  Time time;
  zolk_now(area.process_date.data(), time.data());
  area.entity_code = "0001";
  area.run_mode = "1";
  area.origin_id = "ZOLK";
  area.user_code = 1;
  area.secondary_user_code = 1;
  area.report_heading_texts = {"ZOLK", "COMPRAS Y ALMACEN"};

  area.suite_drive = "C";
  area.text_copy_switch = "S";
  area.normal_max_width = 80;
  area.print_code = area.normal_print_code = "0001";
  area.lines_per_page = area.normal_lines_per_page = 60;
  area.wide_print_code = "0002";
  area.wide_lines_per_page = 45;

  area.stop_after_report = "N";
  area.delegate_file_creation = "N";
  area.companion_amount_switch = "0";
  area.message_number = 0;

  area.journal_switch = "1";
  area.journal_file_name = FileName(DataFileName(kJournalId));
  area.journal_key_number = 0;
  area.journal_data_length = sizeof(IntegrationJournalRecord);
}

}  // namespace

extern "C" {

std::int32_t zolk_start(const char* directory, void* common_area) {
  try {
    if (current_run != nullptr) throw Failure("a run is in progress: call zolk_stop first");
    if (directory == nullptr || *directory == '\0' || common_area == nullptr) {
      throw Failure("zolk_start needs a folder and a common area");
    }
    current_run = new Run(std::filesystem::absolute(directory));
  } catch (const std::exception& failure) {
    Say(failure.what());
    return 1;
  }
  FillCommonArea(*new (common_area) CommonArea);
  return 0;
}

void zolk_stop() { delete std::exchange(current_run, nullptr); }

zolk_routine zolk_supply(const char* name, zolk_routine routine) {
  return WithRun(
      [&](Run& run) { return std::exchange(run.routines.Resolve(name).routine, routine); });
}

std::int32_t zolk_call(const char* name, void* const* arguments, std::int32_t count) {
  return WithRun([&](Run& run) { return run.Call(name, arguments, count); });
}

void zolk_release(const char* name) {
  WithRun([&](Run& run) { run.routines[name].initialised = false; });
}

std::int32_t zolk_enter(const char* program_id) {
  return WithRun([&](Run& run) { return run.Enter(program_id) ? 1 : 0; });
}

void zolk_leave() {
  WithRun([](Run& run) { run.Leave(); });
}

void zolk_end_run(std::int32_t return_code) {
  zolk_stop();
  // Only the low byte reaches the parent process, and a failure must not arrive as zero.
  std::exit(return_code != 0 && return_code % 256 == 0 ? EXIT_FAILURE : return_code);
}

void zolk_now(char date[8], char time[8]) {
  void* const arguments[] = {date, time};
  zolk_call(ZOLK_CLOCK, arguments, 2);
}

}  // extern "C"

}  // namespace zolk::standalone
