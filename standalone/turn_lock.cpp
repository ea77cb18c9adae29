#include "standalone/turn_lock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

#include "standalone/failure.h"

namespace zolk::standalone {
namespace {

// A lock lasts for as long as any process has its descriptor, so a forked child closes its copies
// at once. Any thread of the host may fork, and the mutex has it wait while the set changes.
struct OpenDescriptors {
  // Never destroyed: a host's own destructors may still be calling.
  static OpenDescriptors& Get() {
    static auto& instance = *new OpenDescriptors;
    return instance;
  }

  OpenDescriptors() {
    const int error =
        ::pthread_atfork([] { Get().mutex.lock(); }, [] { Get().mutex.unlock(); }, CloseInChild);
    if (error != 0) throw Failure("cannot lock the installation: " + ErrorText(error));
  }

  static void CloseInChild() {
    for (int* number : Get().numbers) ::close(std::exchange(*number, -1));
    Get().mutex.unlock();
  }

  std::mutex mutex;
  std::set<int*> numbers;
};

}  // namespace

TurnLock::TurnLock(const std::filesystem::path& file) : file_(file), queue_(file.parent_path()) {}

void TurnLock::LockFirst(const std::function<void()>& provide_file) {
  queue_.Lock();
  provide_file();
  turn_.emplace(file_).Lock();
  queue_.Unlock();
}

void TurnLock::Lock() {
  queue_.Lock();
  turn_->Lock();
  queue_.Unlock();
}

void TurnLock::Unlock() { turn_->Unlock(); }

// Read-only, because in a host that has closed its standard error the file may take that place.
TurnLock::Descriptor::Descriptor(const std::filesystem::path& path) {
  const std::lock_guard no_fork(OpenDescriptors::Get().mutex);
  number_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (number_ < 0) throw Failure("cannot open " + path.string() + ": " + ErrorText(errno));
  OpenDescriptors::Get().numbers.insert(&number_);
}

TurnLock::Descriptor::~Descriptor() {
  Unlock();  // a child that was made without fork() still has its copy
  const std::lock_guard no_fork(OpenDescriptors::Get().mutex);
  OpenDescriptors::Get().numbers.erase(&number_);
  ::close(number_);
}

void TurnLock::Descriptor::Lock() const {
  while (::flock(number_, LOCK_EX) != 0) {
    if (errno != EINTR) throw Failure("cannot lock the installation: " + ErrorText(errno));
  }
}

void TurnLock::Descriptor::Unlock() const { ::flock(number_, LOCK_UN); }

}  // namespace zolk::standalone
