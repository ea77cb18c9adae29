// What a posting guarantees when processes die, compete, or run out of room.
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <random>
#include <set>

#include "records/file_keys.h"
#include "tests/support/storeroom.h"

// Sees each sync before it happens, and returns whether it is to succeed.
static std::function<bool(int descriptor)> before_sync;

// Takes the place of the C library's function, for SQLite too.
extern "C" int fdatasync(int descriptor) {
  if (!before_sync || before_sync(descriptor))
    return static_cast<int>(::syscall(SYS_fdatasync, descriptor));
  errno = EIO;
  return -1;
}

namespace zolk::test {
namespace {

class Processes : public StoreroomTest {
 protected:
  Processes() {
    article_.article_key.article_code = "BATCH";
    article_.valuation_code = kByPriceBatches;
  }
  ~Processes() override { ::munmap(&count_, sizeof(count_)); }

  // Two receipts, then an issue that draws on both.
  void PostNumber(int number) {
    if (number % 3 == 2) {
      Issue({3000, 15});
    } else {
      Receive({2000, number % 3 == 0 ? 10 : 20});
    }
  }

  // Shared with the children.
  std::atomic<int>& count_ = *new (::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                          MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);
};

TEST_F(Processes, KilledAtRandomLoseNoPostingAndLeaveNoneInPart) {
  std::mt19937 random(5);
  for (int round = 0; round < 25; ++round) {
    const int before = count_;
    const pid_t child = Spawn([&] {
      while (true) {
        PostNumber(count_);
        ++count_;
      }
    });
    // Most children are given time to post; every fifth may be hit while it starts.
    for (int waited = 0; round % 5 != 0 && count_ == before && waited < 60'000; ++waited)
      ::usleep(1000);
    ::usleep(static_cast<useconds_t>(random() % 20'000));
    ::kill(child, SIGKILL);
    ASSERT_EQ(Await(child).exit_code, -1);

    Restart();
    const int stored = static_cast<int>(Entries().size() / 2);
    ASSERT_GE(stored, count_);
    ASSERT_LE(stored, count_ + 1);  // it may have died between the commit and the count
    ExpectBooksToReconcile();
    count_ = stored;
  }
  EXPECT_GE(count_, 20);
}

TEST_F(Processes, KilledWhileTheyCreateTheInstallationLeaveOneThatStarts) {
  for (useconds_t delay = 0; delay < 3000; delay += 150) {
    zolk_stop();
    std::filesystem::remove_all(folder_);
    const pid_t child = Spawn(::pause);
    for (int waited = 0; (!exists(folder_) || is_empty(folder_)) && waited < 600'000; ++waited)
      ::usleep(100);
    ::usleep(delay);
    ::kill(child, SIGKILL);
    Await(child);

    Restart();
    PostNumber(0);
    ASSERT_EQ(Entries().size(), 2);
  }
}

TEST_F(Processes, CutOffByAPowerLossWhileTheyCreateTheInstallationLeaveOneThatStarts) {
  int fatal_sync = 0;
  for (bool cut_off = true; cut_off; ++fatal_sync) {
    zolk_stop();
    std::filesystem::remove_all(folder_);
    // Of a file that was never synced, all but the first page reaches the disk.
    before_sync = [left = fatal_sync, synced = std::set<ino_t>()](int descriptor) mutable {
      struct stat file {};
      ::fstat(descriptor, &file);
      const bool is_new = synced.insert(file.st_ino).second;
      if (left-- > 0) return true;
      if (is_new) std::ignore = ::pwrite(descriptor, std::string(4096, '\0').data(), 4096, 0);
      return ::raise(SIGKILL) == 0;
    };
    const pid_t child = Spawn([] {});
    before_sync = nullptr;
    cut_off = Await(child).exit_code == -1;

    ASSERT_NO_FATAL_FAILURE(Restart()) << "after sync " << fatal_sync;
    PostNumber(0);
    ASSERT_EQ(Entries().size(), 2);
  }
  EXPECT_GT(fatal_sync, 2);
}

TEST_F(Processes, EightAtOnceLoseNothingAndNoneStarves) {
  constexpr int kProcesses = 8;
  constexpr int kPostings = 60;
  zolk_stop();
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directory(folder_);

  std::vector<pid_t> children;
  children.reserve(kProcesses);
  for (int process = 0; process < kProcesses; ++process) {
    children.push_back(Spawn([&] {
      area_.user_code = process;
      ++count_;
      for (int waited = 0; count_ < kProcesses && waited < 60'000; ++waited) ::usleep(1000);
      for (int number = 0; number < kPostings; ++number) PostNumber(number);
    }));
  }
  for (const pid_t child : children) {
    const Outcome outcome = Await(child);
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(outcome.standard_error, "");
  }

  Restart();
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 2 * kProcesses * kPostings);
  EXPECT_EQ(Stock().at(0)[0], kProcesses * kPostings / 3 * 1000);
  ExpectBooksToReconcile();

  // By the time that half the work is done, every process has had turns.
  std::vector<int> turns(kProcesses);
  for (std::size_t i = 0; i < entries.size() / 2; i += 2) {
    ++turns.at(static_cast<std::size_t>(entries[i].user_code.value()));
  }
  EXPECT_THAT(turns, testing::Each(testing::Gt(0)));
}

TEST_F(Processes, GiveUpTheirTurnThoughAChildOfTheirsLivesOn) {
  const std::pair<pid_t (*)(), void (*)()> cases[] = {
      {::fork, zolk_stop},
      {::fork, [] { ::raise(SIGKILL); }},
      {::_Fork, zolk_stop},
  };
  for (const auto& c : cases) {
    Await(Spawn([&] {
      zolk_enter("HOST");
      const pid_t bystander = c.first();
      if (bystander == 0) ::_exit(::pause());
      count_ = bystander;
      c.second();
    }));
    ASSERT_GT(count_, 0);

    const pid_t next = Spawn([&] { PostNumber(0); });
    siginfo_t ended{};
    for (int waited = 0; ended.si_pid == 0 && waited < 20'000; ++waited) {
      ::usleep(1000);
      ::waitid(P_PID, static_cast<id_t>(next), &ended, WEXITED | WNOHANG | WNOWAIT);
    }
    EXPECT_EQ(ended.si_pid, next) << "case " << &c - cases << " holds up the next process";
    ::kill(count_.exchange(0), SIGKILL);
    EXPECT_EQ(Await(next).exit_code, 0);
  }
}

// No file may grow, or be written, past `size` bytes.
void LimitFiles(rlim_t size) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{size, size};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(Processes, WhoseStoreFailsEndTheRunAndSayWhatIsKnownOfThePosting) {
  const struct {
    std::function<void()> trouble;
    const char* message;
    bool undone;
  } cases[] = {
      // Room for a part of what a posting writes.
      {[] { LimitFiles(40'000); }, "nothing of its unfinished call was stored", true},
      // One sync fails; all of them do; all of them do, and so does every later write to the log.
      {[] { before_sync = [count = 0](int) mutable { return count++ > 0; }; },
       "nothing of its unfinished call was stored", true},
      {[] { before_sync = [](int) { return false; }; }, "outcome of its last call is unknown",
       true},
      {[] {
         before_sync = [](int) {
           LimitFiles(1000);
           return false;
         };
       },
       "outcome of its last call is unknown", false},
  };
  PostNumber(0);
  PostNumber(1);
  const auto before = Snapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Outcome outcome = InChild([&] {
      RawFile().Create("FIRST COMMIT", 1, file_keys::kLeading<1>);  // gets the log under way
      Watch("DIRNR04", [&](Arguments) { c.trouble(); });
      PostNumber(2);
      ++count_;
    });
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_THAT(outcome.standard_error, testing::ContainsRegex("the store .* failed: .*disk"));
    EXPECT_THAT(outcome.standard_error, HasSubstr(c.message));
    EXPECT_EQ(count_, 0);
    EXPECT_EQ(Snapshot() == before, c.undone);
    ExpectBooksToReconcile();
  }
}

}  // namespace
}  // namespace zolk::test
