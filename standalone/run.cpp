#include "standalone/run.h"

#include <dlfcn.h>

#include <string>
#include <system_error>
#include <utility>

#include "standalone/failure.h"

namespace zolk::standalone {
namespace {

constexpr const char* kUsageLog = "usage.log";

// The module lies beside this library, and leaves it to the process to supply the functions that it
// imports. So they are made visible first, however the host has loaded this library.
RoutineTable LoadModule() {
  Dl_info self{};
  ::dladdr(reinterpret_cast<void*>(&LoadModule), &self);
  ::dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_GLOBAL);

  RoutineTable routines(std::filesystem::absolute(self.dli_fname).parent_path());
  if (!routines.Load("libzolk.so")) {
    throw Failure(std::string("cannot load the module: ") + ::dlerror());
  }
  return routines;
}

std::filesystem::path PrepareStorePath(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw Failure("cannot use the folder " + folder.string() + ": " + error.message());

  // Both logs come into being after the store, so where one of them is, there has been a store.
  // They are looked for first, because another process may be creating all three.
  std::filesystem::path store = folder / "zolk.db";
  if (exists(folder / kUsageLog) || exists(folder / "zolk.db-wal")) {
    if (!exists(store)) throw Failure("the store " + store.string() + " is missing");
    if (is_regular_file(store) && is_empty(store)) {
      throw Failure("the store " + store.string() + " is damaged: it is empty");
    }
  }
  return store;
}

}  // namespace

Run::Run(const std::filesystem::path& folder)
    : routines(LoadModule()),
      store(PrepareStorePath(folder), SuiteFiles::Furnish),
      file_handler(folder, store),
      usage_log(folder / kUsageLog) {
  ProvideRuntimeServices(*this);
  ProvideSuiteRoutines(*this);
}

std::int32_t Run::Call(std::string_view name, Arguments arguments, std::int32_t count) {
  const zolk_routine routine = routines.Resolve(name).routine;
  if (routine.function == nullptr) throw Failure("there is no routine " + std::string(name));
  return routine.function(routine.context, arguments, count);
}

bool Run::Enter(std::string_view name) {
  RoutineTable::Entry& entry = routines[name];
  if (entry.running) throw Failure(std::string(name) + " was entered while it is running");
  Begin();
  entered_.push_back(&entry);
  entry.running = true;
  return !std::exchange(entry.initialised, true);
}

void Run::Leave() {
  if (entered_.empty()) throw Failure("zolk_leave was called without zolk_enter");
  entered_.back()->running = false;
  entered_.pop_back();
  End();
}

void Run::Begin() {
  if (depth_++ == 0) store.Begin();
}

void Run::End() {
  if (--depth_ != 0) return;
  usage_log.Flush();
  store.Commit();
}

}  // namespace zolk::standalone
