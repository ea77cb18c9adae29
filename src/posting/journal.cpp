/*
 * Writes a change into the integration journal through the record manager, by up to two paths that
 * the area's switches select. One record is built for each change and offered to the ordinary path
 * first, then to the module path. Both paths share the area's position block but keep their own
 * open flags, and a closed journal makes them open it and try again.
 */
#include "posting/journal.h"

#include <cstddef>
#include <iterator>

#include "suite/record_manager.h"
#include "suite/runtime.h"

namespace zolk {
namespace {

Status Perform(CommonArea& area, Operation operation, IntegrationJournalRecord& record, void* key) {
  return CallRecordManager(area, operation,
                           {area.journal_position_block, &record, area.journal_data_length, key,
                            area.journal_key_number});
}

// Counts the sequence up until the key is one that the journal does not have yet.
Status Insert(CommonArea& area, IntegrationJournalRecord& record) {
  // The record manager would read past our record.
  if (area.journal_data_length.value() > sizeof(record)) return Status::kBadDataLength;
  record.origin_id = area.origin_id;
  record.user_stamp = area.user_stamp();
  while (true) {
    const Status status = Perform(area, Operation::kInsert, record, &record);
    if (status != Status::kDuplicateKey || record.journal_sequence == "99999") return status;
    // Restamp starts at 0, so a record whose key is taken goes on to 1, then 2. At "99999" the
    // duplicate status is returned and gets reported.
    record.journal_sequence = record.journal_sequence.value() + 1;
  }
}

void Restamp(IntegrationJournalRecord& record) {
  ToUpper(record.journalled_program);
  ToUpper(record.posting_program);
  const Moment now = Now();
  record.journal_sequence = 0;
  record.journal_date = now.date;
  record.journal_time = now.time;
}

// Three other modules of the suite can have their changes journalled, each by a flag of its own.
bool IsModuleJournalled(const CommonArea& area, const Text<10>& program) {
  constexpr std::string_view kModules[] = {"MUPE", "TASV", "KEBA"};
  if (area.journal_module_switch != "SI GRABA INTEGRA5") return false;
  // A module's place in the list is also the place of its flag, so the two orders must agree.
  for (std::size_t i = 0; i < std::size(kModules); ++i) {
    if (program.view().starts_with(kModules[i])) return area.journal_module_flags[i] != ' ';
  }
  return false;
}

}  // namespace

void Journal::JournalChange(CommonArea& area, const Change& change) {
  IntegrationJournalRecord record{
      .journalled_program = Text<10>(change.journalled_program),
      .journal_date = area.process_date,
      .journal_time = Now().time,
      .change_kind = Code(change.kind),
      .posting_program = Text<10>(change.posting_program),
      .record_image = Text<3500>(change.record_image),
  };
  // The switch is read again before every attempt, and each attempt gets a fresh time and
  // sequence.
  while (area.journal_switch == "1") {
    Restamp(record);
    if (OpenAndInsert(area, ordinary_path_, record)) break;
  }
  if (area.journal_switch != "2") SwitchJournalByModule(area, record);
}

void Journal::SwitchJournalByModule(CommonArea& area, IntegrationJournalRecord& record) {
  if (!IsModuleJournalled(area, record.journalled_program)) return;
  // An insert by the ordinary path may have counted the sequence up in this same record.
  record.journal_sequence = 0;
  while (!OpenAndInsert(area, module_path_, record)) {
  }
}

// Returns false if somebody had closed the journal, so that the attempt is to be repeated.
bool Journal::OpenAndInsert(CommonArea& area, Path& path, IntegrationJournalRecord& record) {
  if (!path.is_open) {
    area.journal_key_number = Code(OpenMode::kNormal);
    const Status status = Perform(area, Operation::kOpen, record, &area.journal_file_name);
    if (status != Status::kSuccess) {
      Report(area, path, Operation::kOpen, status);
      // True ends the caller's loop, which would otherwise repeat a failing open. The path stays
      // marked as closed, so the next change tries to open again.
      return true;
    }
  }
  const Status status = Insert(area, record);
  path.is_open = status != Status::kFileNotOpen;
  if (path.is_open && status != Status::kSuccess) Report(area, path, Operation::kInsert, status);
  return path.is_open;
}

void Journal::Report(CommonArea& area, const Path& path, Operation operation, Status status) {
  reported_name_ = path.name;
  ReportFailureAndRelease(area, path.name, operation, status);
}

}  // namespace zolk
