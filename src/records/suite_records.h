// Records that the module exchanges with the suite's system module.
#pragma once

#include <cstddef>

#include "records/common_area.h"
#include "records/fields.h"
#include "records/record_manager.h"

namespace zolk {

// A program-id followed by a space, as in "ZOLKA03 ".
using ProgramId = Text<8>;

// The answer of the existence test and of the routines that create files.
using ResultCode = Text<2>;
inline constexpr ResultCode kResultYes = "00";
inline constexpr ResultCode kResultNo = "09";

// One text at a time, on its way through the cleaning routine.
using CleaningText = Text<4096>;

// Which file a program-id stands for.
struct ProgramCatalogueRecord {
  ProgramId program_id;
  FileName file_name_1;
  FileName file_name_2;
  Filler<70> unused;
  Digits<4> record_length;
  Digits<4> page_size;
};
static_assert(sizeof(ProgramCatalogueRecord) == 174);
static_assert(offsetof(ProgramCatalogueRecord, record_length) == 166);

// What one call of one program leaves with the suite.
struct UsageLogRecord {
  Text<18> origin_id;
  Digits<8> user_code;
  Date start_date;
  Time start_time;
  Date end_date = 0;
  Time end_time = 0;
  Text<100> option_title;
  Filler<100> unused_1;
  Text<4> entity_code;
  Text<20> program_text;
  Digits<8> secondary_user_code;
  Digits<9> zeros = 0;
  Filler<4> unused_2;
  Digits<7> insert_count;
  Digits<7> update_count;
  Digits<7> delete_count;
  Text<1> run_mode;
};
static_assert(sizeof(UsageLogRecord) == 325);
static_assert(offsetof(UsageLogRecord, option_title) == 58);
static_assert(offsetof(UsageLogRecord, entity_code) == 258);
static_assert(offsetof(UsageLogRecord, insert_count) == 303);

// One change to one record, as the integration journal keeps it. Everything before the image is
// the key.
struct IntegrationJournalRecord {
  Text<18> origin_id;
  Text<10> journalled_program;
  Date journal_date;
  Time journal_time;
  Digits<2> change_kind;
  Digits<5> journal_sequence;  // tells apart changes that fall into one hundredth of a second
  Text<10> posting_program;
  Text<3500> record_image;
  UserStamp user_stamp;
};
static_assert(sizeof(IntegrationJournalRecord) == 3571);
static_assert(offsetof(IntegrationJournalRecord, change_kind) == 44);
static_assert(offsetof(IntegrationJournalRecord, record_image) == 61);

}  // namespace zolk
