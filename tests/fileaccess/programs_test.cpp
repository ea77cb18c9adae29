// Each of the seventeen programs, entered through its exported name.
#include <algorithm>
#include <random>

#include "tests/support/file_access_programs.h"
#include "tests/support/installation.h"

namespace zolk::test {

void PrintTo(const FileAccessProgram& program, std::ostream* out) { *out << program.id; }

namespace {

// Runs each test once for each program in the table. Access() builds the argument list from the
// program's key paths, so that one test body serves programs with different numbers of keys.
class Programs : public InstallationTest, public testing::WithParamInterface<FileAccessProgram> {
 protected:
  // A key may consist of several pieces of the record, which are joined in the order that the path
  // gives.
  std::string KeyOf(const std::string& record, std::size_t path) const {
    std::string key;
    for (const auto& [offset, length] : program_.key_paths[path])
      key += record.substr(offset, length);
    return key;
  }

  std::string RandomRecord() {
    std::string record(program_.record_length, ' ');
    // Bytes from 128 to 255 include no ASCII space or control character, so there is nothing in
    // them for the cleaning of texts to replace.
    for (char& c : record) c = static_cast<char>(128 + random_() % 128);
    return record;
  }

  // A read on `path` is by the key that `like` has there.
  Status Access(Operation operation, std::string& record, std::size_t path = 0,
                const std::string& like = {}) {
    // The keys are complete before a pointer to one of them is taken, since a growing vector may
    // move its strings.
    std::vector<std::string> keys;
    std::vector<void*> arguments{&area_, &items_.operation, record.data()};
    for (std::size_t i = 0; i < program_.key_paths.size(); ++i) {
      keys.push_back(KeyOf(i == path && !like.empty() ? like : record, i));
    }
    // Key 0 has no argument of its own but lies at the start of the record. The replacement has
    // the same length, so the pointer taken from record.data() stays valid.
    record.replace(0, keys[0].size(), keys[0]);
    for (std::size_t i = 1; i < keys.size(); ++i) arguments.push_back(keys[i].data());
    arguments.insert(arguments.end(), {&items_.status, &items_.key_number, &items_.open_mode});
    caller_.request.Set(operation, static_cast<int>(path), OpenMode::kNormal);
    zolk_call(program_.id, arguments.data(), static_cast<std::int32_t>(arguments.size()));
    return caller_.request.GetStatus();
  }

  const FileAccessProgram& program_ = GetParam();
  std::mt19937 random_{3};
};

TEST_P(Programs, FindTheirRecordsOnEveryKeyPathAfterARestart) {
  std::vector<std::string> records(5);
  for (std::string& record : records) {
    record = RandomRecord();
    ASSERT_EQ(Access(kInsert, record), Status::kSuccess);
  }
  Restart();

  for (std::size_t path = 0; path < program_.key_paths.size(); ++path) {
    // Reading on from the smallest key must give the records in this order. After the last one
    // kGetNext finds nothing more, hence the status 9 below.
    std::ranges::sort(records, {}, [&](const std::string& record) { return KeyOf(record, path); });
    std::string found = RandomRecord();
    ASSERT_EQ(Access(kGetEqual, found, path, records[0]), Status::kSuccess) << path;
    for (const std::string& expected : records) {
      EXPECT_EQ(found, expected) << path;
      Access(kGetNext, found, path);
    }
    EXPECT_EQ(items_.status, "0000009");
  }

  // Shares only key 0 with a stored record. Programs whose key 0 is unique refuse it, and the
  // others store it.
  std::string same_key = KeyOf(records[0], 0) + RandomRecord().substr(KeyOf(records[0], 0).size());
  EXPECT_EQ(Access(kInsert, same_key), program_.unique ? Status::kDuplicateKey : Status::kSuccess);
  EXPECT_THAT(reports_, IsEmpty());
}

TEST_P(Programs, CleanTheirTextsAndGiveTheirNames) {
  std::vector<std::size_t> lengths;
  Watch("QUITA", [&](Arguments a) { lengths.push_back(As<Binary32>(a[2]).value()); });
  UsageLogRecord log;
  Watch("VASKR974", [&](Arguments a) { log = As<UsageLogRecord>(a[1]); });

  // The record is full of tabs, and only the fields that the table lists may turn into spaces. The
  // lengths passed to QUITA show that they are cleaned one by one, in the order of the table.
  const std::string dirty(program_.record_length, '\t');
  std::string cleaned = dirty;
  std::vector<std::size_t> expected_lengths;
  for (const auto& [offset, length] : program_.cleaned) {
    cleaned.replace(offset, length, length, ' ');
    expected_lengths.push_back(length);
  }

  for (const Operation operation : {kInsert, kUpdate, kDelete, kGetEqual}) {
    // ZOLKA16 cleans before a delete as well.
    const bool cleans = operation == kInsert || operation == kUpdate ||
                        (operation == kDelete && program_.id == std::string_view("ZOLKA16"));
    std::string record = dirty;
    Access(operation, record);
    EXPECT_EQ(record, cleans ? cleaned : dirty);
    EXPECT_EQ(std::exchange(lengths, {}), cleans ? expected_lengths : std::vector<std::size_t>());
    EXPECT_EQ(log.program_text.Trimmed(), program_.name_text);
    EXPECT_EQ(log.delete_count.value(), operation == kDelete ? 1 : 0);
  }
}

TEST_P(Programs, OfRevisionBReleaseTheirCreationRoutine) {
  const char* const routine = program_.id == std::string_view("ZOLKA99") ? "GOTRR01" : "ZOLKR01";
  WasReleased(routine);
  Wrap("EXIST", [](Arguments, const Next&) { return 0; });
  Trace({"ZOLKR01", "GOTRR01"});
  bool fails = true;
  // The first call is swallowed and creates no file. Only the second goes on to the traced
  // routine, so calls_ holds one entry for two calls.
  Wrap(routine,
       [&](Arguments, const Next& next) { return std::exchange(fails, false) ? 0 : next(); });
  std::string record = RandomRecord();
  EXPECT_EQ(Access(kGetEqual, record), Status::kFileNotOpen);
  EXPECT_FALSE(WasReleased(routine));
  EXPECT_EQ(Access(kGetEqual, record), Status::kKeyNotFound);
  EXPECT_THAT(calls_, ElementsAre(routine));
  // The release follows a creation that succeeded, not one that failed, and only in the programs
  // of revision B.
  EXPECT_EQ(WasReleased(routine), program_.revision_b);
}

TEST_P(Programs, ResolveConflictsOnTheirOwnPathsOnly) {
  std::string record = RandomRecord();
  ASSERT_EQ(Access(kInsert, record), Status::kSuccess);
  for (std::size_t path = 0; path < program_.key_paths.size(); ++path) {
    Script("_BTRV", kUpdate, {Status::kConflict});
    // On key path 0 each program resolves the conflict. On a further path ZOLKA05 alone does so,
    // and the others answer kConflict with one report.
    const bool resolves = path == 0 || program_.id == std::string_view("ZOLKA05");
    EXPECT_EQ(Access(kUpdate, record, path), resolves ? Status::kSuccess : Status::kConflict);
    EXPECT_EQ(std::exchange(reports_, {}).size(), resolves ? 0 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(All, Programs, testing::ValuesIn(kFileAccessPrograms));

}  // namespace
}  // namespace zolk::test
