/*
 * Builds the usage record in two steps. The constructor fills in who called, when and for what,
 * and FinishProgram adds the end time and passes the record to two routines in turn.
 */
#include "suite/usage_log.h"

#include "suite/runtime.h"

namespace zolk {
namespace {

// Takes date and time from one reading, so that midnight cannot fall between them. An update gives
// the counts 0, 1, 0, and a read gives three zeros.
UsageLogRecord StartRecord(const CommonArea& area, std::string_view name_text,
                           const Digits<5>& operation) {
  const Moment now = Now();
  return {
      .origin_id = area.origin_id,
      .user_code = area.user_code,
      .start_date = now.date,
      .start_time = now.time,
      .option_title = area.option_title,
      .entity_code = area.entity_code,
      // The steps of a scan go unnamed.
      .program_text = IsExactly(operation, Operation::kGetNext) ? Text<20>() : Text<20>(name_text),
      .secondary_user_code = area.secondary_user_code,
      .insert_count = IsExactly(operation, Operation::kInsert) ? 1 : 0,
      .update_count = IsExactly(operation, Operation::kUpdate) ? 1 : 0,
      .delete_count = IsExactly(operation, Operation::kDelete) ? 1 : 0,
      .run_mode = area.run_mode,
  };
}

}  // namespace

UsageLog::UsageLog(CommonArea& area, std::string_view name_text, const Digits<5>& operation)
    : area_(area), record_(StartRecord(area, name_text, operation)) {}

std::int32_t UsageLog::FinishProgram(const Request& request) {
  const Moment now = Now();
  record_.end_date = now.date;
  record_.end_time = now.time;
  // Both routines get the same record, so whatever this one changes in it reaches PLOMA04.
  Call("VASKR974", {&area_, &record_});

  // The menu routine takes the record as a file-access program takes an insert.
  request.Set(Operation::kInsert, 0, OpenMode::kNormal);
  Text<60> key_buffer;
  return Call("PLOMA04", {&area_, &request.operation, &record_, &key_buffer, &request.status,
                          &request.key_number, &request.open_mode});
}

}  // namespace zolk
