#pragma once

#include <string_view>

#include "records/common_area.h"
#include "records/suite_records.h"

namespace zolk {

// The values are the journal's own codes.
enum class ChangeKind { kInserted = 0, kUpdated = 1, kDeleted = 99 };

struct Change {
  std::string_view journalled_program;  // the file-access program that stored it
  std::string_view posting_program;
  ChangeKind kind;
  std::string_view record_image;
};

// One program's way into the suite's integration journal. The open file belongs to the common area
// and is shared with every program that journals; nobody here closes it.
class Journal {
 public:
  // Copies a stored change into the journal, as far as the area's switches ask for it. A failure is
  // reported to the suite and does not stop the posting.
  void JournalChange(CommonArea& area, const Change& change);

  // Blank until a failure has been reported, and from then on the name it was reported under. The
  // accounting hand-off passes this item on.
  ProgramId& reported_name() { return reported_name_; }

 private:
  // There are two ways into the one journal, each with its own name for its failures.
  struct Path {
    ProgramId name;
    bool is_open = false;
  };

  void SwitchJournalByModule(CommonArea& area, IntegrationJournalRecord& record);
  bool OpenAndInsert(CommonArea& area, Path& path, IntegrationJournalRecord& record);
  void Report(CommonArea& area, const Path& path, Operation operation, Status status);

  Path ordinary_path_{"INTEGRA1"};
  Path module_path_{"INTEGRA5"};
  ProgramId reported_name_;
};

}  // namespace zolk
