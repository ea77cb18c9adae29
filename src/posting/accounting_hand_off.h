#pragma once

#include "records/common_area.h"
#include "records/posting_records.h"
#include "records/suite_records.h"

namespace zolk {

// The calls by which a posting program hands its results to the accounting module. The items keep
// their values from one hand-off to the next, across postings: the closing hand-off shows the last
// entry that the program made, or spaces before the first.
//
// `reported_name` is the journal's item of that name.
class AccountingHandOff {
 public:
  void StartPosting() { closing_flag_ = "F"; }

  // Sets the items that only receipts set.
  void SetLocationName(const Text<25>& location_name);

  // Hands one side of an entry to DIRNR04.
  void HandOffEntry(CommonArea& area, ProgramId& reported_name, const AccountingEntryRecord& entry,
                    const Digits<4>& code, const Text<4>& tag);

  // Tells DIRNR96 that the posting is over.
  void FinishPosting(CommonArea& area, ProgramId& reported_name);

 private:
  void HandOff(const char* routine, CommonArea& area, ProgramId& reported_name);

  Text<1> closing_flag_;  // "Z" during the suite's automatic closing

  // What the items mean is the accounting module's affair; those without a better name are numbered
  // by their place in its parameter list.
  Text<sizeof(AccountingEntryRecord)> entry_;
  Text<44> item_3_;
  Text<2> item_4_;
  Text<2> item_5_;
  Digits<4> code_;
  Text<4> first_tag_;
  Text<25> location_name_;
  Digits<3> item_10_;
  Text<20> item_11_;
  Digits<1> item_12_;
  Text<10> item_13_;
  Text<4> second_tag_;
};

}  // namespace zolk
