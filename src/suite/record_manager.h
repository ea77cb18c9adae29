// Calls of the record manager, and the report of those that fail.
#pragma once

#include <cstdint>

#include "records/common_area.h"
#include "records/record_manager.h"
#include "records/suite_records.h"

namespace zolk {

// The record manager may write to every one of these.
struct RecordManagerItems {
  PositionBlock& position_block;
  void* data;  // the record; an owner name on open and close; a FileCreationSpec on create
  Binary16& data_length;
  void* key;                   // the key value; the file name on open, close and create
  SignedBinary16& key_number;  // the open mode on open
};

Status CallRecordManager(CommonArea& area, Operation operation, const RecordManagerItems& items);

// For a caller that has no use for what is written to the data length and the key number.
inline Status CallRecordManager(CommonArea& area, Operation operation,
                                PositionBlock& position_block, void* data, Binary16 data_length,
                                void* key, SignedBinary16 key_number) {
  return CallRecordManager(area, operation, {position_block, data, data_length, key, key_number});
}

// `file_name` is a FileName or a FilePath.
bool FileExists(void* file_name);

// Tells the suite's error routine that an operation of `name` failed, and returns its return code.
std::int32_t ReportFailure(CommonArea& area, ProgramId name, Operation operation, Status status);

// The same, and releases the error routine.
void ReportFailureAndRelease(CommonArea& area, ProgramId name, Operation operation, Status status);

}  // namespace zolk
