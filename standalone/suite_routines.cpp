/*
 * Provides the routines of the suite's system, personnel and accounting modules that a run can
 * call by name. ProvideSuiteRoutines ties each name to a function, which finds its parameters by
 * position, in the order given above it, and writes its outcome back into them. Work on the store
 * goes through run.Transact, because the store's methods need a transaction. Return values are
 * zero except from ReportError, so a caller learns of failure through the status or result
 * argument.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "records/catalogue_records.h"
#include "records/demand_records.h"
#include "records/file_keys.h"
#include "records/listing_records.h"
#include "records/other_records.h"
#include "records/posting_records.h"
#include "records/request.h"
#include "records/stock_records.h"
#include "records/suite_records.h"
#include "standalone/failure.h"
#include "standalone/messages.h"
#include "standalone/run.h"
#include "standalone/text.h"

namespace zolk::standalone {
namespace {

// Leaves the arguments as they are, so a caller that reads one back finds what it put there.
std::int32_t DoNothing(Run& /*run*/, Arguments /*arguments*/) { return 0; }

// ---- The system module

struct CatalogueEntry {
  std::string_view id;
  std::int64_t record_length;
};

// clang-format off
constexpr CatalogueEntry kProgramCatalogue[] = {
    {"ZOLKA01", sizeof(GoodsCatalogueRecord)},  {"ZOLKA02", sizeof(FileA02Record)},
    {"ZOLKA03", sizeof(FileA03Record)},         {"ZOLKA04", sizeof(FileA04Record)},
    {"ZOLKA05", sizeof(StockRecord)},           {"ZOLKA06", sizeof(FileA06Record)},
    {"ZOLKA11", sizeof(LocationRecord)},        {"ZOLKA15", sizeof(FileA15Record)},
    {"ZOLKA16", sizeof(FileA16Record)},         {"ZOLKA17", sizeof(FileA17Record)},
    {"ZOLKA29", sizeof(FileA29Record)},         {"ZOLKA30", sizeof(ArticleParameterRecord)},
    {"ZOLKA32", sizeof(FileA32Record)},         {"ZOLKA34", sizeof(FileA34Record)},
    {"ZOLKA35", sizeof(FileA35Record)},         {"ZOLKA96", sizeof(FileA96Record)},
    {"ZOLKA99", sizeof(FileA99Record)},         {"BRUDA01", sizeof(SpoolHeaderRecord)},
    {"BRUDA02", sizeof(SpoolLineRecord)},       {"BRUDA03", sizeof(SpoolCopyRecord)},
};
// clang-format on

// area, operation, record, status, ...
std::int32_t ReadProgramCatalogue(Run& /*run*/, Arguments arguments) {
  // The record is both input and output: its program id selects the entry. If there is none, the
  // record stays untouched and only the status tells.
  auto& record = As<ProgramCatalogueRecord>(arguments[2]);
  const CatalogueEntry* const entry =
      std::ranges::find(kProgramCatalogue, record.program_id.Trimmed(), &CatalogueEntry::id);
  const bool found = entry != std::end(kProgramCatalogue);
  if (found) {
    const FileName name(DataFileName(entry->id));
    // Replaces the whole record but carries the program id over. ZOLKA05, for example, gets
    // C:\DATOS\ZOLKA05.DAT in both name fields and the size of StockRecord as its length.
    record = {record.program_id, name, name, {}, entry->record_length, 4096};
  }
  As<Digits<7>>(arguments[3]) = Code(found ? Status::kSuccess : Status::kKeyNotFound);
  return 0;
}

// area, program-id, file name, record length, page size, result
std::int32_t NameUnregisteredFile(Run& /*run*/, Arguments arguments) {
  // The answer is the same for whatever program id is asked about, and the name is cleared so that
  // no earlier one is taken for a result.
  As<FileName>(arguments[2]) = {};
  As<ResultCode>(arguments[5]) = kResultNo;
  return 0;
}

// The parameters of ZOLKR01.
std::int32_t DeclineCreation(Run& /*run*/, Arguments arguments) {
  As<ResultCode>(arguments[6]) = kResultNo;
  return 0;
}

// file name, result
std::int32_t TestExistence(Run& run, Arguments arguments) {
  run.Transact([&] {
    // Asks the store, not the disk: these files are rows in the database, and the lookup ignores
    // letter case.
    const bool exists = run.store.FindFile(RecordFileName(arguments[0])).has_value();
    As<ResultCode>(arguments[1]) = exists ? kResultYes : kResultNo;
  });
  return 0;
}

// area, text, length
std::int32_t CleanText(Run& /*run*/, Arguments arguments) {
  const std::size_t length = As<Binary32>(arguments[2]).value();
  // The caller's length is capped at the size of CleaningText, so a larger one cannot blank bytes
  // beyond that field.
  BlankControls({static_cast<char*>(arguments[1]), std::min(length, CleaningText::size())});
  return 0;
}

// area, record
std::int32_t LogUsage(Run& run, Arguments arguments) {
  const auto& record = As<UsageLogRecord>(arguments[1]);
  // A record with blank program text is dropped without opening a transaction, and the caller is
  // not told.
  if (!record.program_text.IsBlank()) run.Transact([&] { run.usage_log.Append(record); });
  return 0;
}

// area, name, operation, status. What it returns becomes the exit code if the run ends.
std::int32_t ReportError(Run& /*run*/, Arguments arguments) {
  // The name comes from the caller's memory, so control characters are blanked and trailing spaces
  // cut to keep the message on one line.
  Say(Printable(As<ProgramId>(arguments[1]).view()) + ": operation " +
      Explain(static_cast<Operation>(As<Binary16>(arguments[2]).value())) + ", status " +
      Explain(static_cast<Status>(As<Binary16>(arguments[3]).value())));
  return As<CommonArea>(arguments[0]).stop_after_report == "S" ? 1 : 0;
}

// area
std::int32_t ShowMessage(Run& /*run*/, Arguments arguments) {
  Say("message " +
      Explain(static_cast<Refusal>(As<CommonArea>(arguments[0]).message_number.value())));
  return 0;
}

// area, operation, record, key buffer, status, ...
std::int32_t ReadLocation(Run& run, Arguments arguments) {
  auto& record = As<SystemLocationRecord>(arguments[2]);
  // The two record types differ, so the key and name are copied into the one that matches the
  // file. The name goes along because a failed read leaves it as it was.
  LocationRecord location{record.location_key, record.location_name};
  run.Transact([&] {
    const Status status = run.suite_files.locations.Perform(Operation::kGetEqual, location);
    // Before the first location is entered, there is no file.
    As<Digits<7>>(arguments[4]) =
        Code(status == Status::kFileNotOpen ? Status::kKeyNotFound : status);
  });
  // Needs no test of the status: after a failed read this writes the caller's own name back.
  record.location_name = location.location_name;
  return 0;
}

// ---- The personnel module

// The parameters of ZOLKR01.
std::int32_t CreateFileA99(Run& run, Arguments arguments) {
  const std::string_view name = RecordFileName(arguments[3]);
  // The record length is the caller's, while the keys are fixed, so a length that does not fit
  // them shows up only when the spec is parsed.
  const std::string spec = MakeSpec(As<Binary16>(arguments[4]).value(), file_keys::kA99);
  // Tested before the store is touched, because CreateFile expects a spec that parses and replaces
  // any file of that name. A refused call therefore leaves an existing file alone.
  const bool valid = !name.empty() && FileLayout().Parse(spec) == Status::kSuccess;
  if (valid) run.Transact([&] { run.store.CreateFile(name, spec); });
  As<ResultCode>(arguments[6]) = valid ? kResultYes : kResultNo;
  return 0;
}

// ---- The accounting module

// area, operation, record, `kKeyBuffers` key buffers, status, ...
template <SuiteFile SuiteFiles::*kFile, Layout Record, std::size_t kKeyBuffers>
std::int32_t ServeFile(Run& run, Arguments arguments) {
  const Operation operation = ToOperation(As<Digits<5>>(arguments[1]));
  run.Transact([&] {
    // Operations other than get equal, insert and update come back as kInvalidOperation, provided
    // the file can be opened and its records fit.
    const Status status = (run.suite_files.*kFile).Perform(operation, As<Record>(arguments[2]));
    // The status follows the key buffers, which are skipped unread because Perform takes the key
    // from the record. With two buffers it is arguments[5], with one arguments[4].
    As<Digits<7>>(arguments[3 + kKeyBuffers]) = Code(status);
  });
  return 0;
}

// area, entry, ... Nobody tests the outcome, so a posting without its entry must not be committed.
std::int32_t StoreEntry(Run& run, Arguments arguments) {
  run.Transact([&] {
    const Status status = run.suite_files.accounting_entries.Perform(
        Operation::kInsert, As<AccountingEntryRecord>(arguments[1]));
    // This includes kFileNotOpen, so a store without the entries file stops the posting too.
    if (status != Status::kSuccess) {
      throw Failure("cannot store an accounting entry: status " + Explain(status));
    }
  });
  return 0;
}

}  // namespace

void ProvideSuiteRoutines(Run& run) {
  run.Provide<ReadProgramCatalogue>("VASKA02");
  run.Provide<ReadLocation>("VASKA05");
  run.Provide<NameUnregisteredFile>("VASKR01");
  run.Provide<ReportError>("VASKR31");
  run.Provide<ShowMessage>("VASKR53");
  run.Provide<DeclineCreation>("VASKR776");
  run.Provide<LogUsage>("VASKR974");
  run.Provide<TestExistence>("EXIST");
  run.Provide<CleanText>("QUITA");
  run.Provide<CreateFileA99>("GOTRR01");
  // The number of key buffers must match what callers of that name pass, or the status would be
  // written over another argument.
  run.Provide<ServeFile<&SuiteFiles::accounts, AccountRecord, 2>>("DIRNA01");
  run.Provide<ServeFile<&SuiteFiles::document_counters, DocumentCounterRecord, 1>>("DIRNA06");
  run.Provide<StoreEntry>("DIRNR04");
  // Calls to these names succeed with a return value of zero and have no effect.
  for (const char* name : {"VASKR991", "VASKR995", "VASKR999", "PLOMA04", "DIRNR96"}) {
    run.Provide<DoNothing>(name);
  }
}

}  // namespace zolk::standalone
