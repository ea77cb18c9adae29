#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/record_manager.h"
#include "standalone/store.h"

namespace zolk::standalone {

// An open record file, and its current record. An operation that fails changes neither.
//
// Callers pass a `key` that the file has, and values and records of their full lengths.
class RecordFile {
 public:
  // Empty if there is no such file.
  static std::optional<RecordFile> Open(Store& store, std::string_view name, OpenMode mode);

  const FileLayout& layout() const { return file_.layout; }

  // Whether the file has been replaced since it was opened, by this process or another.
  bool IsStale();

  // The record last read or written, unless it was deleted through this object.
  const StoredRecord* current() const { return deleted_ || !place_ ? nullptr : &*place_; }

  Status GetEqual(std::size_t key, std::string_view value);
  Status GetGreaterOrEqual(std::size_t key, std::string_view value);
  Status GetNext(std::size_t key);
  Status GetDirect(std::int64_t id);

  Status Insert(std::string_view data);
  Status Update(std::string_view data);
  Status Delete();

 private:
  RecordFile(Store& store, StoredFile file, OpenMode mode);

  Status MoveTo(std::optional<StoredRecord> record, Status if_none);
  Status CheckChange();
  bool WouldDuplicate(std::string_view data, const StoredRecord* replaced);

  Store* store_;
  StoredFile file_;
  bool read_only_;
  std::uint64_t checked_epoch_;

  // A deleted record still marks the place from which get next goes on.
  std::optional<StoredRecord> place_;
  bool deleted_ = false;
};

}  // namespace zolk::standalone
