/*
 * Turns a program-id into a file name, record length and page size by asking the suite's routines.
 * The caller's request is lent to VASKA02 for the catalogue read, so its codes are parked in the
 * common area first and put back last. A registered id has its entry adjusted by vaskr995 before
 * it is copied out, and an unregistered one is passed to VASKR01. Any other status, apart from a
 * lock, ends the run.
 */
#include "suite/program_catalogue.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "suite/module_table.h"
#include "suite/record_manager.h"
#include "suite/runtime.h"

namespace zolk {
namespace {

void ToUpperThroughArea(CommonArea& area, std::span<char> text) {
  area.toupper_length = static_cast<std::int64_t>(text.size());
  area.toupper_result = ToUpper(text);
}

void PrepareSystemModule(CommonArea& area, const Request& request, ProgramId& id,
                         CatalogueFile& file) {
  area.saved_caller_op = request.operation;
  area.saved_caller_key_number = request.key_number;
  area.saved_caller_open_mode = request.open_mode;
  LoadSuiteLibrary(kSystemModule);
  // Has to come before the tests for BRUDA01, KEBA and DIRN, which compare with capitals.
  ToUpperThroughArea(area, id);
  // For the spool's header file, VASKR01 gets to see the result of the look-up before.
  if (id != "BRUDA01") file = {.record_length = 0, .page_size = 0};
}

void RestoreCallerCodes(const CommonArea& area, const Request& request) {
  request.operation = area.saved_caller_op;
  request.key_number = area.saved_caller_key_number;
  request.open_mode = area.saved_caller_open_mode;
}

void LoadLoanModules() {
  for (const std::string_view library : kLoanModules) LoadSuiteLibrary(library);
}

Status ReadEntry(CommonArea& area, const Request& request, const ProgramId& id,
                 ProgramCatalogueRecord& entry) {
  if (id.view().starts_with("KEBA")) LoadLoanModules();
  entry.program_id = id;
  // Operation 00005 is kept as 000005, and the slice below takes the five digits after the added
  // zero. Putting it back on each attempt matters: a retry would otherwise save the code of the
  // read.
  area.saved_op_code = Digits<6>(Join(Text("0"), request.operation));
  request.Set(Operation::kGetEqual, 0, OpenMode::kReadOnly);
  Call("VASKA02", {&area, &request.operation, &entry, &request.status, &request.key_number,
                   &request.open_mode});
  request.operation = Digits<5>(area.saved_op_code.Slice<5, 1>());
  return request.GetStatus();
}

bool ResolveUnregisteredProgram(CommonArea& area, ProgramId& id, CatalogueFile& file) {
  ResultCode result;
  area.lookup_caller_name = Text<52>(area.running_program_name.view());
  Call("VASKR01", {&area, &id, &file.name, &file.record_length, &file.page_size, &result});
  area.lookup_caller_name = {};
  // The name decides, not the result code.
  return !file.name.IsBlank();
}

bool ResolveEntry(CommonArea& area, ProgramId& id, ProgramCatalogueRecord& entry,
                  CatalogueFile& file) {
  // A catalogue name has 44 characters, of which the first 42, the length of a path, are put into
  // capitals.
  ToUpperThroughArea(area, {entry.file_name_1.data(), FilePath::size()});
  CallAndRelease("vaskr995", {&area, &id, &entry.file_name_1, &entry.file_name_2});
  if (id.view().starts_with("DIRN")) CallAndRelease("vaskr991", {&area, &entry});
  // In this mode a blank first name means no file, and `file` is left unwritten.
  if (area.run_mode == "1" && entry.file_name_1.IsBlank()) return false;
  file = {entry.file_name_1, entry.record_length.value(), entry.page_size.value()};
  return true;
}

void EndRun(CommonArea& area, Status status) {
  // The switch is on just for the length of the report, whose return code then becomes that of the
  // run.
  area.stop_after_report = "S";
  const std::int32_t return_code = ReportFailure(area, "VASKA02", Operation::kGetEqual, status);
  area.stop_after_report = "N";
  zolk_end_run(return_code);
}

bool ReadProgramCatalogue(CommonArea& area, const Request& request, ProgramId& id,
                          CatalogueFile& file) {
  ProgramCatalogueRecord entry;
  // Starting as locked gets the loop its first read. A lock is waited out without a limit on
  // attempts.
  Status status = Status::kLocked;
  while (status == Status::kLocked) status = ReadEntry(area, request, id, entry);

  if (status == Status::kSuccess) return ResolveEntry(area, id, entry, file);
  if (status == Status::kKeyNotFound) return ResolveUnregisteredProgram(area, id, file);
  EndRun(area, status);
  return false;
}

}  // namespace

bool LookUpFile(CommonArea& area, const Request& request, ProgramId id, CatalogueFile& file) {
  PrepareSystemModule(area, request, id, file);
  const bool found = ReadProgramCatalogue(area, request, id, file);
  // Needed for both answers, since the read has changed the codes either way.
  RestoreCallerCodes(area, request);
  return found;
}

}  // namespace zolk
