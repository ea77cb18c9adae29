#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace zolk::standalone {

// Lets the processes that share a store take turns. They sleep while they wait, and a process that
// dies gives its turn up, even if a child that it made with fork() lives on.
//
// A single lock would let a busy process take it back before a waiting one has woken up. So the
// way to the lock on the file leads through a lock on its folder, which the next in line holds.
class TurnLock {
 public:
  explicit TurnLock(const std::filesystem::path& file);

  // Takes this process's first turn. The file need not exist before `provide_file` has run, which
  // it does in one process at a time.
  void LockFirst(const std::function<void()>& provide_file);

  void Lock();
  void Unlock();

 private:
  class Descriptor {
   public:
    explicit Descriptor(const std::filesystem::path& path);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    void Lock() const;
    void Unlock() const;

   private:
    int number_ = -1;
  };

  const std::filesystem::path file_;
  Descriptor queue_;
  std::optional<Descriptor> turn_;
};

}  // namespace zolk::standalone
