/*
 * Exercises the standalone runtime from outside: entering and releasing programs, loading a
 * library, telling the time, ending runs early and refusing stores it cannot use. The fixture has
 * already started a run when a test body begins, so the tests that rebuild the folder call
 * zolk_stop first. Whatever ends the process or closes its streams happens in a forked child.
 */
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <map>

#include "standalone/sqlite.h"
#include "tests/support/installation.h"

namespace zolk::test {
namespace {

using Runtime = InstallationTest;

TEST_F(Runtime, FirstEntriesFollowStartsAndReleases) {
  EXPECT_TRUE(WasReleased("PROGRAM"));
  // Asking enters and leaves the program, which uses up the answer, so the second question gives
  // false until a release or a new run. The spellings differ to show that case does not matter.
  EXPECT_FALSE(WasReleased("program"));
  zolk_release("Program");
  EXPECT_TRUE(WasReleased("PROGRAM"));
  Restart();
  EXPECT_TRUE(WasReleased("PROGRAM"));
}

TEST_F(Runtime, LoadsALibraryAndTriesEachNameOnce) {
  const auto load = [](std::string name) {
    return Call("MF_ELOC", {name.data(), reinterpret_cast<void*>(name.size())});
  };
  int a = 40;
  int b = 2;
  EXPECT_EQ(load("libtest_library.so"), 0);
  EXPECT_EQ(Call("addTwo", {&a, &b}), 42);
  EXPECT_NE(load("./libtest_library.so"), 0);

  const std::filesystem::path libraries =
      std::filesystem::canonical("/proc/self/exe").parent_path();
  const std::string late = scratch_.filename();
  EXPECT_NE(load(late), 0);
  // The link makes the name loadable after its first failure, so the failure below shows that the
  // first result is kept. It lies outside the scratch folder and has to be removed by hand.
  std::filesystem::create_symlink("libtest_library.so", libraries / late);
  EXPECT_NE(load(late), 0);
  std::filesystem::remove(libraries / late);
}

TEST_F(Runtime, TellsTheLocalTime) {
  const auto local_time = [] {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    char text[15];
    std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", std::localtime(&now.tv_sec));
    return std::string(text);
  };
  const std::string before = local_time();
  Date date;
  Time time;
  zolk_now(date.data(), time.data());
  // Dropping the hundredths leaves fourteen digits, such as 20261226090701, and at equal width
  // string order is time order.
  const std::string told(Join(date, time.Slice<6>()).view());
  EXPECT_LE(before, told);
  EXPECT_LE(told, local_time());
}

TEST_F(Runtime, ARunThatEndsUndoesItsOpenCall) {
  // An exit status keeps its low eight bits, so 256 would pass for 0, and 1 is expected instead.
  // zolk_stop is the one ending that returns to the child's body, which then exits with 0.
  const struct {
    std::function<void()> ending;
    int exit_code;
    const char* message;
  } cases[] = {
      {[] { Call("NOSUCH", {}); }, 1, "there is no routine NOSUCH"},
      {[] { zolk_enter("host"); }, 1, "host was entered while it is running"},
      {[] { zolk_end_run(7); }, 7, ""},
      {[] { zolk_end_run(256); }, 1, ""},
      {zolk_stop, 0, ""},
  };
  for (const auto& c : cases) {
    const Outcome outcome = InChild([&] {
      zolk_enter("HOST");
      Put<StockFile>(StockRecord{});
      c.ending();
    });
    EXPECT_EQ(outcome.exit_code, c.exit_code);
    EXPECT_THAT(outcome.standard_error, HasSubstr(c.message));
    EXPECT_THAT(ReadBytes(DataFile("ZOLKA05")), IsEmpty());
  }
}

TEST_F(Runtime, RefusesWhatIsNotASoundStoreAndLeavesItAlone) {
  zolk_stop();
  const std::filesystem::path store = folder_ / "zolk.db";
  const std::string sound = Contents(store);
  std::string scribbled = sound;
  // Bytes 4096 to 8191 go while the header at the start survives, so the header alone cannot give
  // the damage away.
  std::fill_n(scribbled.begin() + 4096, 4096, 'x');
  std::ofstream(store, std::ios::trunc).close();
  standalone::Database(store).Execute("PRAGMA journal_mode = WAL; CREATE TABLE theirs (x)");
  const std::string foreign = Contents(store);

  const std::pair<std::string, const char*> cases[] = {
      {"a letter", "is not a Zolk store"},
      {foreign, "is not a Zolk store"},
      {scribbled, "damaged|malformed"},
      {sound.substr(0, 8192), "damaged|malformed"},
  };
  for (const auto& [bytes, message] : cases) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directory(folder_);
    std::ofstream(store, std::ios::binary) << bytes;
    testing::internal::CaptureStderr();
    EXPECT_NE(zolk_start(folder_.c_str(), &area_), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::ContainsRegex(message));
    EXPECT_TRUE(Contents(store) == bytes);
    // SQLite keeps -wal and -shm files beside a WAL database, so a count of one shows that the
    // refusal left none behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
  }
  EXPECT_NE(zolk_start((store / "below").c_str(), &area_), 0);

  std::filesystem::remove(store);
  std::filesystem::create_symlink("unmounted/zolk.db", store);
  EXPECT_NE(zolk_start(folder_.c_str(), &area_), 0);
  EXPECT_TRUE(is_symlink(store));
}

TEST_F(Runtime, RefusesAUsedFolderThatHasLostItsStoreAndLeavesItAlone) {
  zolk_stop();
  using Files = std::map<std::string, std::string>;
  const std::pair<Files, const char*> cases[] = {
      {{{"usage.log", ""}}, "is missing"},
      {{{"zolk.db-wal", "postings"}}, "is missing"},
      {{{"usage.log", ""}, {"zolk.db", ""}}, "is empty"},
      {{{"zolk.db-wal", "postings"}, {"zolk.db", ""}}, "is empty"},
  };
  for (const auto& [files, message] : cases) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directory(folder_);
    for (const auto& [name, bytes] : files) std::ofstream(folder_ / name) << bytes;
    testing::internal::CaptureStderr();
    EXPECT_NE(zolk_start(folder_.c_str(), &area_), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(message));
    Files left;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder_)) {
      left[file.filename()] = Contents(file);
    }
    EXPECT_EQ(left, files);
  }
}

TEST_F(Runtime, AHostWithoutStandardStreamsDoesNotWriteItsMessagesIntoTheStore) {
  InChild([&] {
    // The new start comes after the streams are closed because an opened file takes the lowest
    // free descriptor: the store could then get 1 or 2, where messages are written.
    zolk_stop();
    ::close(STDOUT_FILENO);
    ::close(STDERR_FILENO);
    zolk_start(folder_.c_str(), &area_);
    Call("VASKR53", {&area_});
  });
  EXPECT_THAT(Contents(folder_ / "zolk.db"), testing::StartsWith("SQLite"));
}

TEST_F(Runtime, TheUsageLogLeavesOutTheStepsOfAScan) {
  FixClock();
  area_.option_title = "ALTAS\nY BAJAS";
  PriceBatchFile batches(caller_, OpenMode::kReadOnly);
  batches.GetNext();
  batches.Insert();
  // Two calls give one line, as GetNext is a step of a scan. The line break in the title comes out
  // as a space, which keeps the record on one line.
  EXPECT_EQ(Contents(folder_ / "usage.log"),
            "20261226\t09070102\t20261226\t09070102\tZOLKA29\tZOLK\t0001\t1\t00000001\t00000001\t"
            "0000001\t0000000\t0000000\tALTAS Y BAJAS\n");
}

}  // namespace
}  // namespace zolk::test
