#pragma once

#include <cstdint>
#include <string_view>

#include "records/common_area.h"
#include "records/request.h"
#include "records/suite_records.h"

namespace zolk {

// The record that one call of a program leaves with the suite: begun before the program does
// anything else, and handed over as its last step.
class UsageLog {
 public:
  // `operation` is what a file-access program was asked for; other programs have none.
  UsageLog(CommonArea& area, std::string_view name_text, const Digits<5>& operation = {});

  // Hands the record to the log routine, resets the request's codes and hands both to the menu
  // routine. Returns the latter's return code, which is the program's own.
  std::int32_t FinishProgram(const Request& request);

 private:
  CommonArea& area_;
  UsageLogRecord record_;
};

}  // namespace zolk
