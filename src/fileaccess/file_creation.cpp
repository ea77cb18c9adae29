// ZOLKR01: creates the record file of a file-access program.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "records/file_keys.h"
#include "records/request.h"
#include "suite/record_manager.h"
#include "suite/runtime.h"
#include "suite/usage_log.h"
#include "zolk/zolk.h"

namespace zolk {
namespace {

struct KnownFile {
  ProgramId program_id;
  std::span<const KeyDefinition> keys;
};

// ZOLKA07, ZOLKA12, ZOLKA28 and ZOLKA33 are programs of the suite whose files are created here too.
// The files of ZOLKA32, ZOLKA34 and ZOLKA99 are the suite's to create.
constexpr KnownFile kKnownFiles[] = {
    {"ZOLKA01", file_keys::kA01}, {"ZOLKA02", file_keys::kA02}, {"ZOLKA03", file_keys::kA03},
    {"ZOLKA04", file_keys::kA04}, {"ZOLKA05", file_keys::kA05}, {"ZOLKA06", file_keys::kA06},
    {"ZOLKA07", file_keys::kA02}, {"ZOLKA11", file_keys::kA11}, {"ZOLKA12", file_keys::kA12},
    {"ZOLKA15", file_keys::kA15}, {"ZOLKA16", file_keys::kA16}, {"ZOLKA17", file_keys::kA17},
    {"ZOLKA28", file_keys::kA28}, {"ZOLKA29", file_keys::kA29}, {"ZOLKA30", file_keys::kA30},
    {"ZOLKA33", file_keys::kA33}, {"ZOLKA35", file_keys::kA35}, {"ZOLKA96", file_keys::kA96},
};

// Returns false if the create failed. A file that is not known is no failure: nothing is created.
bool CreateKnownFile(CommonArea& area, const ProgramId& program_id, FileName& file_name,
                     Binary16 record_length, Binary16 page_size) {
  const KnownFile* const file = std::ranges::find(kKnownFiles, program_id, &KnownFile::program_id);
  if (file == std::end(kKnownFiles)) return true;

  FileCreationSpec spec;
  const char reserved = file->keys.size() == 1 ? '0' : ' ';
  const Binary16 length = spec.Describe(record_length, page_size, file->keys, reserved);
  PositionBlock position_block;
  const Status status =
      CallRecordManager(area, Operation::kCreate, position_block, &spec, length, &file_name, 0);
  if (status != Status::kSuccess) {
    ReportFailureAndRelease(area, program_id, Operation::kCreate, status);
  }
  return status == Status::kSuccess;
}

constinit RequestItems storage;

}  // namespace

extern "C" std::int32_t ZOLKR01(void* area, void* caller_id, void* program_id, void* file_name,
                                void* record_length, void* page_size, void* result) {
  const ProgramFrame frame("ZOLKR01", storage);
  auto& common_area = As<CommonArea>(area);
  auto& answer = As<ResultCode>(result);

  if (common_area.delegate_file_creation == "S") {
    const std::int32_t return_code = Call(
        "VASKR776", {area, caller_id, program_id, file_name, record_length, page_size, result});
    if (answer == kResultYes) return return_code;
  }

  UsageLog log(common_area, "ZOLKR01");
  answer = kResultYes;
  if (!CreateKnownFile(common_area, As<ProgramId>(program_id), As<FileName>(file_name),
                       As<Binary16>(record_length), As<Binary16>(page_size))) {
    answer = kResultNo;
  }
  return log.FinishProgram(storage.AsRequest());
}

}  // namespace zolk
