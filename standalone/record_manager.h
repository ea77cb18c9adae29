#pragma once

#include <string_view>

#include "records/record_manager.h"
#include "standalone/handle_table.h"
#include "standalone/record_file.h"
#include "standalone/store.h"

namespace zolk::standalone {

// The name of a record file, from a caller's field. Callers pass 42 or 44 bytes without saying
// which, so only 42 are read.
std::string_view RecordFileName(const void* field);

// The record manager as programs call it: position blocks, raw buffers and statuses. An operation
// that fails leaves all of its buffers as they were.
class RecordManager {
 public:
  // `data` and `key` may be the same bytes.
  struct Call {
    Operation operation;
    PositionBlock& position_block;
    char* data;
    Binary16& data_length;
    char* key;
    int key_number;
  };

  explicit RecordManager(Store& store) : store_(store) {}

  Status Perform(const Call& call);

 private:
  Status Create(const Call& call);
  Status Open(const Call& call);
  Status PerformOnOpenFile(const Call& call);

  Store& store_;
  HandleTable<RecordFile> open_files_;
};

}  // namespace zolk::standalone
