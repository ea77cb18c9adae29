#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "standalone/clock.h"
#include "standalone/file_handler.h"
#include "standalone/record_manager.h"
#include "standalone/routine_table.h"
#include "standalone/store.h"
#include "standalone/suite_files.h"
#include "standalone/usage_log_file.h"

namespace zolk::standalone {

using Arguments = void* const*;

// All that one process has between zolk_start and zolk_stop.
class Run {
 public:
  // Loads the module, and opens or creates the installation in `folder`.
  explicit Run(const std::filesystem::path& folder);

  std::int32_t Call(std::string_view name, Arguments arguments, std::int32_t count);

  // Returns whether it is a first entry.
  bool Enter(std::string_view name);
  void Leave();

  // Does `work` inside the open transaction, or else in one of its own.
  template <typename Work>
  void Transact(const Work& work) {
    Begin();
    work();
    End();
  }

  // Makes one of the run-time's own routines callable.
  template <std::int32_t (*kRoutine)(Run&, Arguments)>
  void Provide(std::string_view name) {
    routines[name].routine = {[](void* run, Arguments arguments, std::int32_t /*count*/) {
                                return kRoutine(*static_cast<Run*>(run), arguments);
                              },
                              this};
  }

  // What those routines work on.
  RoutineTable routines;
  Clock clock;
  Store store;
  RecordManager record_manager{store};
  FileHandler file_handler;
  SuiteFiles suite_files{store};
  UsageLogFile usage_log;

 private:
  void Begin();
  void End();

  std::vector<RoutineTable::Entry*> entered_;
  int depth_ = 0;
};

// The services that zolk/runtime.h lists, and the clock.
void ProvideRuntimeServices(Run& run);

// Small stand-ins for the routines of the suite's other modules.
void ProvideSuiteRoutines(Run& run);

}  // namespace zolk::standalone
