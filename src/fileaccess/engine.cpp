#include "fileaccess/engine.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "records/request.h"
#include "suite/record_manager.h"
#include "suite/runtime.h"
#include "suite/usage_log.h"

namespace zolk {
namespace {

using enum Operation;

template <typename T>
bool IsOneOf(T value, std::initializer_list<T> candidates) {
  return std::ranges::find(candidates, value) != candidates.end();
}

// The outcomes that a caller expects. Any other is a failure, and is reported.
bool IsOrdinary(Status status) {
  return IsOneOf(status, {Status::kSuccess, Status::kFileNotOpen, Status::kKeyNotFound,
                          Status::kDuplicateKey, Status::kEndOfFile});
}

bool CallsForRepetition(Status status) {
  return status == Status::kLocked || status == Status::kMustReopen;
}

bool ReadsByKey(Operation operation) {
  return IsOneOf(operation,
                 {kGetEqual, kGetGreater, kGetGreaterOrEqual, kGetLess, kGetLessOrEqual});
}

bool TakesFileName(Operation operation) { return IsOneOf(operation, {kOpen, kClose, kCreate}); }

// Whether the record buffer is known to hold the file's current record once the operation has
// succeeded. A record manager may have operations that we know nothing of.
bool LeavesCurrentRecord(Operation operation) {
  return ReadsByKey(operation) || IsOneOf(operation, {kInsert, kUpdate, kGetNext, kGetDirect});
}

class FileAccessCall {
 public:
  FileAccessCall(const FileAccessProfile& profile, FileAccessStorage& storage,
                 const FileAccessParameters& parameters)
      : profile_(profile),
        storage_(storage),
        area_(As<CommonArea>(parameters.area)),
        request_{As<Digits<5>>(parameters.operation), As<Digits<7>>(parameters.status),
                 As<Digits<4>>(parameters.key_number), As<SignedDigits<3>>(parameters.open_mode)},
        record_(static_cast<char*>(parameters.record), profile.record_length),
        key_buffers_(parameters.key_buffers) {}

  std::int32_t Run() {
    UsageLog log(area_, profile_.name_text, request_.operation);
    if (IsExactly(request_.operation, kClose)) {
      CloseRecordFile();
    } else {
      if (NeedsWritableFile()) CloseRecordFile();
      PerformRequest(ChooseKeyPath());
    }
    if (IsExactly(request_.open_mode, OpenMode::kReadOnly)) {
      Perform(kUnlock, record_.data(), record_.data());
    }
    return log.FinishProgram(request_);
  }

 private:
  ProgramId program_id() const { return ProgramId(profile_.program_id); }
  OpenMode requested_mode() const { return static_cast<OpenMode>(request_.open_mode.value()); }

  Status Perform(Operation operation, void* data, void* key) {
    return CallRecordManager(area_, operation, storage_.position_block, data, storage_.data_length,
                             key, storage_.key_number);
  }

  void Report(Operation operation, Status status) {
    ReportFailureAndRelease(area_, program_id(), operation, status);
  }

  // A file that a listing opened read-only must not refuse the changes of a later caller. Opening
  // it anew loses the position, so only an operation that needs none may bring that about.
  bool NeedsWritableFile() const {
    return storage_.open_mode == OpenMode::kReadOnly && requested_mode() == OpenMode::kNormal &&
           (request_.GetOperation() == kInsert || ReadsByKey(request_.GetOperation()));
  }

  std::size_t ChooseKeyPath() const {
    for (std::size_t path = 1; path <= key_buffers_.size(); ++path) {
      if (key_buffers_[path - 1] != nullptr && IsExactly(request_.key_number, path)) return path;
    }
    return 0;
  }

  // ---- The operation

  // Repeats without pause or limit for as long as the record manager asks for it.
  void PerformRequest(std::size_t path) {
    while (storage_.open_mode.has_value() || OpenRecordFile()) {
      const Operation operation = request_.GetOperation();
      CleanTextFields(operation);
      const Status status = Operate(operation, path);
      request_.SetStatus(status);

      if (status == Status::kMustReopen) storage_.open_mode.reset();
      if (CallsForRepetition(status)) continue;
      if (status == Status::kConflict && operation == kUpdate && ResolveConflict(path)) continue;
      if (!IsOrdinary(status)) Report(operation, status);
      return;
    }
  }

  void CleanTextFields(Operation operation) {
    const bool cleans = operation == kInsert || operation == kUpdate ||
                        (operation == kDelete && profile_.cleans_before_delete);
    if (!cleans) return;
    for (const FieldSpan& span : profile_.cleaned_texts) {
      char* const field = &record_[span.offset];
      CleaningText text(std::string_view(field, span.length));
      Binary32 length = static_cast<std::int64_t>(span.length);
      Call("QUITA", {&area_, &text, &length});
      std::copy_n(text.data(), span.length, field);
    }
  }

  Status Operate(Operation operation, std::size_t path) {
    storage_.key_number = request_.key_number.value();
    std::span<char> key = record_;
    if (path > 0) key = {static_cast<char*>(key_buffers_[path - 1]), profile_.keys[path].length()};

    // Only key 0 can be returned into the record without damaging it, and a file name is longer
    // than some callers' buffers. In both cases the record manager works on a copy.
    Text<kMaxKeyLength> key_copy;
    if ((path == 0 && storage_.key_number.value() != 0) || TakesFileName(operation)) {
      key_copy.Put(0, {key.data(), key.size()});
      key = key_copy;
    }

    const Status status = Perform(operation, record_.data(), key.data());
    if (!LeavesCurrentRecord(operation)) {
      storage_.held_key.reset();
    } else if (status == Status::kSuccess) {
      storage_.held_key = PrimaryKey();
    }
    return status;
  }

  Text<kMaxKeyLength> PrimaryKey() const {
    return Text<kMaxKeyLength>({record_.data(), profile_.keys.front().length()});
  }

  // ---- Update conflicts

  // The caller's record wins a conflict: the stored one is read again, only so that the update may
  // be repeated. Returns whether it is to be, which it is not if that record is gone.
  bool ResolveConflict(std::size_t path) {
    if (path != 0 && !profile_.handles_conflicts_on_every_path) return false;
    Text<4096> work_buffer;
    const Status status = KeyIdentifiesRecord() ? Perform(kGetEqual, &work_buffer, record_.data())
                                                : RereadByPosition(&work_buffer);
    return status == Status::kSuccess || CallsForRepetition(status);
  }

  // Whether the record's leading bytes are the unique key under which the caller read it.
  bool KeyIdentifiesRecord() const {
    return storage_.key_number.value() == 0 &&
           profile_.keys.front().uniqueness == Uniqueness::kUnique &&
           storage_.held_key == PrimaryKey();
  }

  Status RereadByPosition(void* work_buffer) {
    Text<kMaxKeyLength> key;
    const Status status = Perform(kGetPosition, work_buffer, &key);
    return status == Status::kSuccess ? Perform(kGetDirect, work_buffer, &key) : status;
  }

  // ---- Opening and closing

  // Returns whether the call goes on to its operation; if not, the caller's status says why. It
  // goes on when there is no file to open, too, and the operation then finds the file not open.
  bool OpenRecordFile() {
    CatalogueFile& file = storage_.file;
    if (!LookUpFile(area_, request_, program_id(), file)) return EndWithoutFile();
    if (file.record_length.value() > record_.size()) return FailOpen(Status::kBadDataLength);
    storage_.data_length = file.record_length;

    const OpenMode mode = requested_mode();
    if (mode == OpenMode::kNormal && !FileExists(&file.name) && !CreateMissingFile()) {
      return EndWithoutFile();
    }

    storage_.key_number = Code(mode);
    const Status status = Perform(kOpen, &area_.file_owner_name, &file.name);
    storage_.key_number = 0;
    if (profile_.revision == Revision::kB) request_.SetStatus(status);
    if (status == Status::kFileNotFound) return true;
    if (status != Status::kSuccess) return FailOpen(status);
    storage_.open_mode = mode;
    storage_.held_key.reset();
    return true;
  }

  bool EndWithoutFile() {
    request_.SetStatus(Status::kFileNotOpen);
    return false;
  }

  bool FailOpen(Status status) {
    request_.SetStatus(status);
    Report(kOpen, status);
    return false;
  }

  bool CreateMissingFile() {
    CatalogueFile& file = storage_.file;
    ProgramId id = program_id();
    ResultCode result;
    Call(profile_.creation_routine,
         {&area_, &id, &id, &file.name, &file.record_length, &file.page_size, &result});
    if (result != kResultYes) return false;
    if (profile_.revision == Revision::kB) zolk_release(profile_.creation_routine);
    return true;
  }

  // The file counts as closed even if the close fails.
  void CloseRecordFile() {
    if (!storage_.open_mode.has_value()) return;
    const Status status = Perform(kClose, &area_.file_owner_name, &storage_.file.name);
    if (status != Status::kSuccess) Report(kClose, status);
    storage_.open_mode.reset();
  }

  const FileAccessProfile& profile_;
  FileAccessStorage& storage_;
  CommonArea& area_;
  const Request request_;
  const std::span<char> record_;
  const std::array<void*, 4> key_buffers_;
};

}  // namespace

std::int32_t RunFileAccess(const FileAccessProfile& profile, FileAccessStorage& storage,
                           const FileAccessParameters& parameters) {
  return FileAccessCall(profile, storage, parameters).Run();
}

}  // namespace zolk
