/*
 * Wraps three routines that are called by name and take nothing but pointers. Codes are therefore
 * copied into local fields, which a routine may overwrite without touching the caller's values.
 */
#include "suite/record_manager.h"

#include "suite/runtime.h"

namespace zolk {
namespace {

constexpr const char* kErrorRoutine = "VASKR31";

}  // namespace

Status CallRecordManager(CommonArea& area, Operation operation, const RecordManagerItems& items) {
  Binary16 code = Code(operation);
  // The outcome comes back here, as the return code of the call is dropped.
  Binary16 status = Code(Status::kSuccess);
  Call("_BTRV", {&code, &status, &items.position_block, items.data, &items.data_length, items.key,
                 &items.key_number, &area.record_manager_text, &area.record_manager_number});
  return static_cast<Status>(status.value());
}

bool FileExists(void* file_name) {
  ResultCode result;
  Call("EXIST", {file_name, &result});
  // Any answer other than "00" counts as no.
  return result == kResultYes;
}

std::int32_t ReportFailure(CommonArea& area, ProgramId name, Operation operation, Status status) {
  Binary16 operation_code = Code(operation);
  Binary16 status_code = Code(status);
  return Call(kErrorRoutine, {&area, &name, &operation_code, &status_code});
}

void ReportFailureAndRelease(CommonArea& area, ProgramId name, Operation operation, Status status) {
  ReportFailure(area, name, operation, status);
  zolk_release(kErrorRoutine);
}

}  // namespace zolk
