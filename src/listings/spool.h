#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "listings/spool_file.h"
#include "listings/text_copy.h"
#include "records/listing_records.h"

namespace zolk {

// Where a line goes. The values are the spool's advance codes.
enum class Advance { kNextLine = 1, kAfterEmptyLine = 2, kNewPage = 99 };

// One run of a report, written to the suite's spool and to a text copy. No failure stops the
// report: each is told to the suite, and whatever can still be written is written.
class Spool {
 public:
  Spool(CommonArea& area, ProgramId report_program)
      : area_(area), report_program_(report_program), text_copy_(area) {}

  // Numbers the run, opens its files and, if all that worked, chooses the area's print set-up. The
  // catalogue look-ups borrow `request`.
  void SetUp(const Request& request);

  void PrintLine(std::string_view text, Advance advance);

  // Completes the run's header and closes what is open.
  void FinishSpool();

 private:
  void SetUpSpoolFiles(const Request& request);
  bool FindFiles(const Request& request);
  void CreateHeaderFile();
  bool InsertRunHeader();
  std::optional<std::int64_t> TakeRunNumber(bool may_restart);
  SpoolHeaderRecord MakeHeader(const SpoolRunKey& key) const;
  bool LinkTextCopy();
  void ChoosePrintSetUp();

  CommonArea& area_;
  const ProgramId report_program_;
  TextCopy text_copy_;

  SpoolFile header_file_{area_, "BRUDA01", sizeof(SpoolHeaderRecord)};
  SpoolFile lines_file_{area_, "BRUDA02", sizeof(SpoolLineRecord)};
  SpoolFile copy_file_{area_, "BRUDA03", sizeof(SpoolCopyRecord)};
  SpoolHeaderRecord header_;
  SpoolLineRecord line_;
  SpoolCopyRecord copy_;

  // Until the header file stands on this run's header, an update would overwrite another record.
  bool header_is_current_ = false;
  std::int64_t page_count_ = 0;
  std::int64_t line_count_ = 0;
};

}  // namespace zolk
