#include "standalone/turn_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "standalone/failure.h"

namespace zolk::standalone {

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
TurnLock::Descriptor::Descriptor(const std::filesystem::path& path)
    : number_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
  if (number_ < 0) throw Failure("cannot open " + path.string() + ": " + ErrorText(errno));
}

TurnLock::Descriptor::~Descriptor() { ::close(number_); }

void TurnLock::Descriptor::Lock() const {
  while (::flock(number_, LOCK_EX) != 0) {
    if (errno != EINTR) throw Failure("cannot lock the installation: " + ErrorText(errno));
  }
}

void TurnLock::Descriptor::Unlock() const { ::flock(number_, LOCK_UN); }

}  // namespace zolk::standalone
