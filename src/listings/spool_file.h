#pragma once

#include <cstddef>
#include <span>

#include "records/common_area.h"
#include "records/request.h"
#include "records/suite_records.h"
#include "suite/program_catalogue.h"

namespace zolk {

// One of the three record files of the suite's spool. An operation that returns false has been
// reported to the suite. Every `record` is as long as the constructor was told.
class SpoolFile {
 public:
  SpoolFile(CommonArea& area, ProgramId id, std::size_t record_size)
      : area_(area), id_(id), record_size_(record_size) {}

  // Finds the file's path and sizes. Returns false, without a report, if the suite names no file.
  bool LookUpSpoolFile(const Request& request, CatalogueFile& result);

  const FilePath& path() const { return path_; }
  void set_path(const FilePath& path) { path_ = path; }

  bool Exists();
  bool Create(std::span<const KeyDefinition> keys);
  bool Open(void* record, OpenMode mode = OpenMode::kNormal);
  void CloseIfOpen(void* record);

  // An operation on key 0.
  bool Perform(Operation operation, void* record) {
    return Check(operation, Try(operation, record));
  }

  // The two halves of Perform, for a caller that expects certain statuses.
  Status Try(Operation operation, void* record);
  bool Check(Operation operation, Status status);

 private:
  bool PerformOnPath(Operation operation, void* data, Binary16 data_length, OpenMode mode);

  CommonArea& area_;
  const ProgramId id_;
  const std::size_t record_size_;
  FilePath path_;
  Binary16 record_length_ = 0;
  Binary16 page_size_ = 0;
  PositionBlock position_block_;
  bool is_open_ = false;
};

}  // namespace zolk
