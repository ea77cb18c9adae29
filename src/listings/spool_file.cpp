/*
 * Wraps one record file of the spool: its path, sizes, position block and open state.
 * LookUpSpoolFile must succeed first, since creating and opening use the path and sizes it stores.
 * Failed operations pass through Check, which reports them and turns the status into a bool.
 */
#include "listings/spool_file.h"

#include "suite/record_manager.h"

namespace zolk {

bool SpoolFile::LookUpSpoolFile(const Request& request, CatalogueFile& result) {
  if (!LookUpFile(area_, request, id_, result)) return false;
  path_ = result.name.Slice<FilePath::size()>();
  if (path_.IsBlank()) return false;
  // The record manager would read and write past our record.
  if (result.record_length.value() > record_size_) {
    // The status is not success, so this reports the mismatch and returns false.
    return Check(Operation::kOpen, Status::kBadDataLength);
  }
  record_length_ = result.record_length;
  page_size_ = result.page_size;
  return true;
}

bool SpoolFile::Exists() { return FileExists(&path_); }

bool SpoolFile::Create(std::span<const KeyDefinition> keys) {
  FileCreationSpec spec;
  const Binary16 length = spec.Describe(record_length_, page_size_, keys, '0');
  return PerformOnPath(Operation::kCreate, &spec, length, OpenMode::kNormal);
}

bool SpoolFile::Open(void* record, OpenMode mode) {
  if (!PerformOnPath(Operation::kOpen, record, record_length_, mode)) return false;
  is_open_ = true;
  return true;
}

void SpoolFile::CloseIfOpen(void* record) {
  // The flag is cleared even if the close fails, so a second call does nothing.
  if (is_open_) PerformOnPath(Operation::kClose, record, record_length_, OpenMode::kNormal);
  is_open_ = false;
}

Status SpoolFile::Try(Operation operation, void* record) {
  // The record is also passed as the key buffer, so key 0 is taken from its first bytes.
  return CallRecordManager(area_, operation, position_block_, record, record_length_, record, 0);
}

bool SpoolFile::Check(Operation operation, Status status) {
  if (status != Status::kSuccess) ReportFailure(area_, id_, operation, status);
  return status == Status::kSuccess;
}

bool SpoolFile::PerformOnPath(Operation operation, void* data, Binary16 data_length,
                              OpenMode mode) {
  return Check(operation, CallRecordManager(area_, operation, position_block_, data, data_length,
                                            &path_, Code(mode)));
}

}  // namespace zolk
