#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standalone/file_layout.h"
#include "standalone/turn_lock.h"

namespace zolk::standalone {

// Ids are never used twice: a file that replaces another is a different file, and records of equal
// key stand in the order of their insertion.
struct StoredFile {
  std::int64_t id;
  FileLayout layout;
};

struct StoredRecord {
  std::int64_t id;
  std::int64_t version;  // counts its updates
  std::string data;
};

// All the record files of an installation, in one SQLite database. Any method may throw a Failure,
// after which the store is only fit to be destroyed; that undoes an open transaction.
class Store {
 public:
  // Opens the store and checks it for damage. If there is none yet, it is created and `furnish` is
  // run on it: a new store appears whole or not at all.
  Store(const std::filesystem::path& path, const std::function<void(Store&)>& furnish);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  // Begin waits for this process's turn. What was done between the two is on disk when Commit
  // returns. If it throws, nothing was stored, unless it throws an UncertainCommit. Everything
  // below them needs a transaction.
  void Begin();
  void Commit();

  // Changes whenever a file that was found earlier may have been replaced.
  std::uint64_t epoch() const { return epoch_; }

  // Names are compared without regard to letter case.
  std::optional<StoredFile> FindFile(std::string_view name);
  bool StillExists(const StoredFile& file);

  // Replaces any file of that name. `spec` is a FileCreationSpec that parses.
  void CreateFile(std::string_view name, std::string_view spec);

  bool HasKeyValue(const StoredFile& file, std::size_t key, const std::string& value);

  // The first record in the order of `key` that comes after record `id` of that `value`. An id of
  // zero comes before every record of the value.
  std::optional<StoredRecord> FindAfter(const StoredFile& file, std::size_t key,
                                        std::string_view value, std::int64_t id);

  std::optional<StoredRecord> FindById(const StoredFile& file, std::int64_t id);

  // The caller has seen to it that unique keys stay unique, and that `record` is as it is stored.
  StoredRecord Insert(const StoredFile& file, std::string_view data);
  void Update(const StoredFile& file, StoredRecord& record, std::string_view data);
  void Delete(const StoredFile& file, const StoredRecord& record);

 private:
  struct Connection;

  void Create(const std::filesystem::path& path, const std::function<void(Store&)>& furnish);

  TurnLock turn_;
  std::unique_ptr<Connection> connection_;
  bool in_transaction_ = false;
  std::uint64_t epoch_ = 0;
};

}  // namespace zolk::standalone
