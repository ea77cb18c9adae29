/*
 * Moves through the records of one open file and changes them, on top of the store's searches by
 * key value and by id. Each read hands what it found to MoveTo, which changes the current record
 * only if there is a new one. Update and Delete pass CheckChange first, and Insert and Update test
 * the unique keys before they write. The reads and writes do not test for a replaced file
 * themselves, so the caller asks IsStale beforehand.
 */
#include "standalone/record_file.h"

#include <string>
#include <utility>

namespace zolk::standalone {

std::optional<RecordFile> RecordFile::Open(Store& store, std::string_view name, OpenMode mode) {
  std::optional<StoredFile> file = store.FindFile(name);
  if (!file) return std::nullopt;
  return RecordFile(store, std::move(*file), mode);
}

RecordFile::RecordFile(Store& store, StoredFile file, OpenMode mode)
    : store_(&store),
      file_(std::move(file)),
      read_only_(mode == OpenMode::kReadOnly),
      checked_epoch_(store.epoch()) {}

bool RecordFile::IsStale() {
  // The store is asked about the file only when its epoch has moved since the last check that went
  // well.
  if (checked_epoch_ != store_->epoch() && !store_->StillExists(file_)) return true;
  checked_epoch_ = store_->epoch();
  return false;
}

Status RecordFile::GetEqual(std::size_t key, std::string_view value) {
  std::optional<StoredRecord> found = store_->FindAfter(file_, key, value, 0);
  // The search can end on a greater value, so a hit counts only if its own key equals the value
  // asked for.
  if (found && layout().keys[key].ValueIn(found->data) != value) found.reset();
  return MoveTo(std::move(found), Status::kKeyNotFound);
}

Status RecordFile::GetGreaterOrEqual(std::size_t key, std::string_view value) {
  return MoveTo(store_->FindAfter(file_, key, value, 0), Status::kEndOfFile);
}

Status RecordFile::GetNext(std::size_t key) {
  if (!place_) return Status::kNoCurrentRecord;
  // The id goes along with the value to tell apart records that share it. The value is taken from
  // the key passed in, so a caller may go on by another key than the one it read by.
  const std::string value = layout().keys[key].ValueIn(place_->data);
  return MoveTo(store_->FindAfter(file_, key, value, place_->id), Status::kEndOfFile);
}

Status RecordFile::GetDirect(std::int64_t id) {
  return MoveTo(store_->FindById(file_, id), Status::kInvalidPosition);
}

Status RecordFile::Insert(std::string_view data) {
  if (read_only_) return Status::kReadOnly;
  if (WouldDuplicate(data, nullptr)) return Status::kDuplicateKey;
  place_ = store_->Insert(file_, data);
  deleted_ = false;
  return Status::kSuccess;
}

Status RecordFile::Update(std::string_view data) {
  if (const Status status = CheckChange(); status != Status::kSuccess) return status;
  // CheckChange has made sure that there is a current record, so this pointer is not null.
  if (WouldDuplicate(data, current())) return Status::kDuplicateKey;
  store_->Update(file_, *place_, data);
  return Status::kSuccess;
}

Status RecordFile::Delete() {
  if (const Status status = CheckChange(); status != Status::kSuccess) return status;
  store_->Delete(file_, *place_);
  deleted_ = true;
  return Status::kSuccess;
}

Status RecordFile::MoveTo(std::optional<StoredRecord> record, Status if_none) {
  if (!record) return if_none;
  place_ = std::move(record);
  deleted_ = false;
  return Status::kSuccess;
}

// Whether the current record may be changed: not if it has been since it was read.
Status RecordFile::CheckChange() {
  if (read_only_) return Status::kReadOnly;
  if (current() == nullptr) return Status::kNoCurrentRecord;
  // The record is read again, because the copy in place_ may be older than the stored one.
  const std::optional<StoredRecord> stored = store_->FindById(file_, place_->id);
  return stored && stored->version == place_->version ? Status::kSuccess : Status::kConflict;
}

bool RecordFile::WouldDuplicate(std::string_view data, const StoredRecord* replaced) {
  for (std::size_t number = 0; number < layout().keys.size(); ++number) {
    const FileLayout::Key& key = layout().keys[number];
    if (!key.unique) continue;
    const std::string value = key.ValueIn(data);
    // A value that stays the same is in the store already, under this very record. Without this
    // test, an update that leaves a unique key alone would be refused as its own duplicate.
    if (replaced != nullptr && key.ValueIn(replaced->data) == value) continue;
    if (store_->HasKeyValue(file_, number, value)) return true;
  }
  return false;
}

}  // namespace zolk::standalone
