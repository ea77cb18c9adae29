/*
 * Carries out operations for callers that hold raw buffers and a position block. Perform sends
 * create and open to methods of their own and the other known operations to PerformOnOpenFile,
 * which finds the file by the token in the block. Open writes that token, so it has to come before
 * them. For reads and writes of records, Transfer checks the sizes, lets Position do the work, and
 * fills the caller's buffers only after it has succeeded.
 */
#include "standalone/record_manager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "standalone/text.h"

namespace zolk::standalone {
namespace {

using enum Operation;

std::uintptr_t TokenIn(PositionBlock& block) {
  std::uintptr_t token = 0;
  // The block is a run of bytes that need not be aligned for an integer, so the token at its front
  // is copied out.
  std::memcpy(&token, block.data(), sizeof(token));
  return token;
}

Status GetPosition(const RecordFile& file, const RecordManager::Call& call) {
  if (call.data_length.value() < sizeof(RecordPosition)) return Status::kBadDataLength;
  if (file.current() == nullptr) return Status::kNoCurrentRecord;
  // This id is what kGetDirect later takes from the same buffer.
  As<RecordPosition>(call.data) = file.current()->id;
  call.data_length = sizeof(RecordPosition);
  return Status::kSuccess;
}

Status Position(RecordFile& file, std::size_t key, const RecordManager::Call& call) {
  // Transfer has checked the key number and the length of the data buffer by now. The key buffer
  // comes without a length, so the caller must provide room for the whole key.
  const std::string_view value(call.key, file.layout().keys[key].length);
  const std::string_view record(call.data, file.layout().record_length);
  switch (call.operation) {
    case kInsert:
      return file.Insert(record);
    case kUpdate:
      return file.Update(record);
    case kGetEqual:
      return file.GetEqual(key, value);
    case kGetGreaterOrEqual:
      return file.GetGreaterOrEqual(key, value);
    case kGetNext:
      return file.GetNext(key);
    default:
      // Only kGetDirect gets here. Transfer has compared the buffer with the record length, which
      // may be smaller than a position, so the size is tested again.
      if (call.data_length.value() < sizeof(RecordPosition)) return Status::kBadDataLength;
      return file.GetDirect(As<RecordPosition>(call.data).value());
  }
}

// The operations that end on a record, and leave it and its key in the caller's buffers.
Status Transfer(RecordFile& file, const RecordManager::Call& call) {
  const FileLayout& layout = file.layout();
  // A negative number turns into a huge one, so the comparison below refuses it too: -1 becomes
  // the greatest std::size_t.
  const auto key = static_cast<std::size_t>(call.key_number);
  if (key >= layout.keys.size()) return Status::kInvalidKeyNumber;
  if (call.data_length.value() < layout.record_length) return Status::kBadDataLength;
  if (const Status status = Position(file, key, call); status != Status::kSuccess) return status;

  // The record comes last, so that it is whole where the two buffers overlap.
  const std::string& record = file.current()->data;
  std::ranges::copy(layout.keys[key].ValueIn(record), call.key);
  std::ranges::copy(record, call.data);
  // A read reports the length of its record: a buffer of 200 bytes that receives a record of 120
  // comes back with 120. A write leaves the caller's length alone.
  if (call.operation != kInsert && call.operation != kUpdate) {
    call.data_length = static_cast<std::int64_t>(record.size());
  }
  return Status::kSuccess;
}

}  // namespace

std::string_view RecordFileName(const void* field) { return NameIn(field, FilePath::size()); }

Status RecordManager::Perform(const Call& call) {
  switch (call.operation) {
    case kCreate:
      return Create(call);
    case kOpen:
      return Open(call);
    case kClose:
    case kInsert:
    case kUpdate:
    case kDelete:
    case kGetEqual:
    case kGetNext:
    case kGetGreaterOrEqual:
    case kGetPosition:
    case kGetDirect:
    case kUnlock:
      return PerformOnOpenFile(call);
    default:
      return Status::kInvalidOperation;
  }
}

Status RecordManager::Create(const Call& call) {
  const std::string_view name = RecordFileName(call.key);
  if (name.empty()) return Status::kInvalidFileName;
  const std::string_view spec(call.data, call.data_length.value());
  // The parsed layout is only a check and is dropped. The store receives the bytes themselves.
  const Status status = FileLayout().Parse(spec);
  if (status == Status::kSuccess) store_.CreateFile(name, spec);
  return status;
}

// Whatever the block had open is closed, unless the open fails.
Status RecordManager::Open(const Call& call) {
  std::optional<RecordFile> file =
      RecordFile::Open(store_, RecordFileName(call.key), static_cast<OpenMode>(call.key_number));
  if (!file) return Status::kFileNotFound;
  // Removing a token that the table does not have does nothing, so a block that is opened for the
  // first time needs no test.
  open_files_.Remove(TokenIn(call.position_block));
  const std::uintptr_t token = open_files_.Add(std::move(*file));
  std::memcpy(call.position_block.data(), &token, sizeof(token));
  return Status::kSuccess;
}

Status RecordManager::PerformOnOpenFile(const Call& call) {
  const std::uintptr_t token = TokenIn(call.position_block);
  RecordFile* const file = open_files_.Find(token);
  if (file == nullptr || file->IsStale()) {
    // A replaced file is dropped here, so later calls with this block find nothing until an open
    // puts a new token into it.
    open_files_.Remove(token);
    return Status::kFileNotOpen;
  }
  switch (call.operation) {
    case kClose:
      open_files_.Remove(token);
      return Status::kSuccess;
    case kUnlock:  // processes take turns, so no record is ever locked
      return Status::kSuccess;
    case kDelete:
      return file->Delete();
    case kGetPosition:
      return GetPosition(*file, call);
    default:
      return Transfer(*file, call);
  }
}

}  // namespace zolk::standalone
