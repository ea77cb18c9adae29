/*
 * Fills a set of parameter items and passes their addresses to one of two accounting routines.
 * Both hand-offs end in one private method, which first calls VASKR999 and loads the suite's
 * libraries. SetLocationName only stores its values, so it has to run before the hand-off that is
 * to show them.
 */
#include "posting/accounting_hand_off.h"

#include <string_view>

#include "suite/module_table.h"
#include "suite/runtime.h"

namespace zolk {

void AccountingHandOff::SetLocationName(const Text<25>& location_name) {
  location_name_ = location_name;
  item_10_ = 0;
  item_11_ = {};
  item_12_ = 0;
  item_13_ = {};
}

void AccountingHandOff::HandOffEntry(CommonArea& area, ProgramId& reported_name,
                                     const AccountingEntryRecord& entry, const Digits<4>& code,
                                     const Text<4>& tag) {
  entry_.Put(0, BytesOf(entry));
  code_ = code;
  first_tag_ = tag;
  second_tag_ = tag;
  HandOff("DIRNR04", area, reported_name);
}

void AccountingHandOff::FinishPosting(CommonArea& area, ProgramId& reported_name) {
  HandOff("DIRNR96", area, reported_name);
}

void AccountingHandOff::HandOff(const char* routine, CommonArea& area, ProgramId& reported_name) {
  // Nothing here takes the "Z" back; it stays until StartPosting sets "F".
  if (area.running_process == "CIERRE AUTOMATICO") closing_flag_ = "Z";
  Call("VASKR999", {&closing_flag_, &reported_name});

  // The accounting module may call into any library of the suite.
  for (const std::string_view library : kModuleTable) LoadSuiteLibrary(library);

  item_5_ = "\x00\x08";  // the number 8, and unlike our other binary items big-endian
  // The arguments go by position, and the code fills two places.
  CallAndRelease(routine, {&area, &entry_, &item_3_, &item_4_, &item_5_, &code_, &first_tag_,
                           &location_name_, &area.report_heading_texts, &item_10_, &item_11_,
                           &item_12_, &item_13_, &code_, &second_tag_, &reported_name});
}

}  // namespace zolk
