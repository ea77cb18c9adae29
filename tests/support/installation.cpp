/*
 * Gives each test a folder with a running installation, and puts wrappers around routines to
 * record, alter or replace their calls. Restart drops the old wrappers and starts a run; Watch,
 * Trace, Script, EditCatalogue and FixClock add theirs through Wrap, so they belong after the last
 * Restart. Spawn and Await run a body in a forked child, and InChild restarts the parent
 * afterwards. RawFile and ReadBytes call the record manager directly.
 */
#include "tests/support/installation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "standalone/file_layout.h"

namespace zolk::test {
namespace {

std::filesystem::path MakeScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zolk-test-XXXXXX";
  return ::mkdtemp(pattern.data());
}

// The operation of a call of the record manager or of a file-access program; else kInvalid.
Operation OperationOf(std::string_view routine, std::span<void* const> arguments) {
  if (routine == "_BTRV") return static_cast<Operation>(As<Binary16>(arguments[0]).value());
  // The fifth letter decides: ZOLKA05 and DIRNA06 have an A there, VASKR53 an R. PLOMA04 fits the
  // pattern but is excepted, so its second argument is not read as an operation.
  const bool file_access = routine.size() == 7 && routine[4] == 'A' && routine != "PLOMA04";
  return file_access ? ToOperation(As<Digits<5>>(arguments[1])) : kInvalid;
}

}  // namespace

std::string Hex(std::string_view digits) {
  std::string bytes;
  std::istringstream stream{std::string(digits)};
  // White space only separates groups, so "01 2F" and "012F" give the same two bytes. An odd digit
  // at the end of a group becomes a byte of its own.
  for (std::string group; stream >> group;) {
    for (std::size_t i = 0; i < group.size(); i += 2) {
      bytes += static_cast<char>(std::stoi(group.substr(i, 2), nullptr, 16));
    }
  }
  return bytes;
}

// The text must not be longer than `length`, as the unsigned difference would wrap round.
std::string Padded(std::string_view text, std::size_t length) {
  return std::string(text) + Spaces(length - text.size());
}

std::string Spaces(std::size_t count) { return std::string(count, ' '); }
std::string DataFile(std::string_view id) { return "C:\\DATOS\\" + std::string(id) + ".DAT"; }

std::string Contents(const std::filesystem::path& path) {
  std::ostringstream contents;
  // A missing file and an empty one both give an empty string.
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

Status RawFile::Create(std::string_view name, std::size_t record_length,
                       std::span<const KeyDefinition> keys) {
  std::string spec = standalone::MakeSpec(record_length, keys);
  FilePath path(name);
  return Perform(kCreate, spec, &path);
}

Status RawFile::Open(std::string_view name, OpenMode mode) {
  std::string owner;
  FilePath path(name);
  return Perform(kOpen, owner, &path, static_cast<int>(mode));
}

Status RawFile::Perform(Operation operation, std::string& data, void* key, int key_number) {
  Binary16 code = Code(operation);
  Binary16 status;
  SignedBinary16 number = key_number;
  Text<15> unused;
  // Set before each call because the record manager writes the returned length over it. ReadBytes
  // offers 4096 bytes and cuts the record to what comes back.
  data_length = static_cast<std::int64_t>(data.size());
  Call("_BTRV", {&code, &status, &position_block, data.data(), &data_length,
                 key != nullptr ? key : data.data(), &number, &unused, &unused});
  return static_cast<Status>(status.value());
}

std::vector<std::string> ReadBytes(std::string_view name, Order order) {
  std::map<std::size_t, std::string> records;
  RawFile file;
  std::string data(4096, '\0');
  std::string key(kMaxKeyLength, '\0');
  zolk_enter("READER");
  file.Open(name);
  for (Operation next = kGetGreaterOrEqual;
       file.Perform(next, data, key.data()) == Status::kSuccess; next = kGetNext) {
    // The copy has to come first, since kGetPosition overwrites both the data buffer and its
    // length.
    std::string record = data.substr(0, file.data_length.value());
    file.Perform(kGetPosition, data);
    const std::size_t position = As<RecordPosition>(data.data()).value();
    // The map does the sorting. By key, the running count keeps the order of reading; otherwise
    // positions 30, 10 and 20 bring out the second record read, then the third, then the first.
    records.emplace(order == Order::kByKey ? records.size() : position, std::move(record));
  }
  file.Perform(kClose, data);
  zolk_leave();

  std::vector<std::string> ordered;
  ordered.reserve(records.size());
  for (auto& [place, record] : records) ordered.push_back(std::move(record));
  return ordered;
}

InstallationTest::InstallationTest() : scratch_(MakeScratchFolder()) { Restart(); }

InstallationTest::~InstallationTest() {
  zolk_stop();
  std::filesystem::remove_all(scratch_);
}

void InstallationTest::Restart() {
  // Stopped before the wrappings are cleared, because the supplied routines hold pointers to them.
  zolk_stop();
  wrappings_.clear();
  reports_.clear();
  messages_.clear();
  calls_.clear();
  // A failed start returns from here alone: the caller goes on, without the two wrappers below.
  ASSERT_EQ(zolk_start(folder_.c_str(), &area_), 0);
  Wrap("VASKR31", [this](Arguments arguments, const Next&) {
    reports_.push_back(std::string(As<ProgramId>(arguments[1]).Trimmed()) + ' ' +
                       std::to_string(As<Binary16>(arguments[2]).value()) + ' ' +
                       std::to_string(As<Binary16>(arguments[3]).value()));
    return 0;
  });
  Wrap("VASKR53", [this](Arguments, const Next&) {
    messages_.push_back(area_.message_number.value());
    return 0;
  });
}

pid_t InstallationTest::Spawn(const std::function<void()>& body) {
  // The fork must not carry an open SQLite store into the child, nor unflushed output, which would
  // be printed twice. The parent has no run from here until Restart.
  zolk_stop();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child != 0) return child;

  if (std::freopen((scratch_ / std::to_string(::getpid())).c_str(), "w", stderr) == nullptr)
    ::_exit(98);
  if (zolk_start(folder_.c_str(), &area_) != 0) std::exit(99);
  body();
  zolk_stop();
  // Flushed by hand because _exit skips that, along with the exit handlers. A failure the parent
  // had before the fork is inherited and also gives 97.
  std::fflush(nullptr);
  ::_exit(HasFailure() ? 97 : 0);
}

InstallationTest::Outcome InstallationTest::Await(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(scratch_ / std::to_string(child))};
}

InstallationTest::Outcome InstallationTest::InChild(const std::function<void()>& body) {
  Outcome outcome = Await(Spawn(body));
  // Only after the child has ended, so that the two runs do not share the store. Wrappers and
  // notes from before the call are gone.
  Restart();
  return outcome;
}

void InstallationTest::Wrap(const char* name, Wrapper wrapper) {
  const auto function = [](void* context, void* const* arguments, std::int32_t count) {
    const Wrapping& self = *static_cast<Wrapping*>(context);
    return self.wrapper({arguments, static_cast<std::size_t>(count)},
                        [&] { return self.inner.function(self.inner.context, arguments, count); });
  };
  // A list keeps its elements in place as it grows, so the address given as context stays good.
  // The routine supplied before becomes `inner`; the latest wrapper therefore runs first, and its
  // `next` leads to the earlier ones.
  Wrapping& wrapping = wrappings_.emplace_back(Wrapping{std::move(wrapper)});
  wrapping.inner = zolk_supply(name, {function, &wrapping});
}

void InstallationTest::Watch(const char* name, const std::function<void(Arguments)>& look) {
  Wrap(name, [look](Arguments arguments, const Next& next) {
    look(arguments);
    return next();
  });
}

void InstallationTest::Trace(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    Watch(name, [this, name](Arguments arguments) {
      const Operation operation = OperationOf(name, arguments);
      calls_.emplace_back(name);
      if (operation != kInvalid) calls_.back() += ' ' + std::to_string(Code(operation));
    });
  }
}

void InstallationTest::Script(const char* routine, Operation operation,
                              const std::vector<Status>& statuses) {
  Wrap(routine, [=, used = std::size_t{0}](Arguments arguments, const Next& next) mutable {
    // Other operations pass without using up a status, and so does everything once the list is
    // spent. With kSuccess and then an error, the first call goes through, the second never
    // reaches the routine, and the third goes through again.
    if (OperationOf(routine, arguments) != operation || used == statuses.size()) return next();
    const Status status = statuses[used++];
    if (status == Status::kSuccess) return next();
    if (routine == std::string_view("_BTRV")) {
      As<Binary16>(arguments[1]) = Code(status);
    } else {
      // A file-access program has its seven-digit status third from the end, however many key
      // parameters precede it.
      As<Digits<7>>(arguments[arguments.size() - 3]) = Code(status);
    }
    return 0;
  });
}

void InstallationTest::EditCatalogue(const ProgramId& id,
                                     const std::function<void(ProgramCatalogueRecord&)>& edit) {
  Wrap("VASKA02", [=](Arguments arguments, const Next& next) {
    // The routine goes first, as it fills the record that is then edited.
    next();
    auto& entry = As<ProgramCatalogueRecord>(arguments[2]);
    if (entry.program_id == id) edit(entry);
    return 0;
  });
}

void InstallationTest::FixClock() {
  // The process date differs from the clock's, so a result shows which of them it was taken from.
  area_.process_date = "20260305";
  Wrap(ZOLK_CLOCK, [](Arguments arguments, const Next&) {
    As<Date>(arguments[0]) = "20261226";
    As<Time>(arguments[1]) = "09070102";
    return 0;
  });
}

bool InstallationTest::WasReleased(const char* name) {
  const bool first_entry = zolk_enter(name) != 0;
  zolk_leave();
  return first_entry;
}

}  // namespace zolk::test
