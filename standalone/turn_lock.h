#pragma once

#include <filesystem>

namespace zolk::standalone {

// Lets the processes that share a store take turns. They sleep while they wait, and a process that
// dies gives its turn up.
//
// A single lock would let a busy process take it back before a waiting one has woken up. So the
// way to the lock on the file leads through a lock on its folder, which the next in line holds.
class TurnLock {
 public:
  // Creates the file, empty, if it is missing.
  explicit TurnLock(const std::filesystem::path& file);

  void Lock();
  void Unlock();

 private:
  class Descriptor {
   public:
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    void Lock() const;
    void Unlock() const;

   private:
    int number_;
  };

  Descriptor queue_;
  Descriptor turn_;
};

}  // namespace zolk::standalone
