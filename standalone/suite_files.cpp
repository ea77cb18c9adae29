/*
 * Maps the suite's file ids to names in the store, creates the files a new store starts with, and
 * reads or writes single records in them. A SuiteFile opens its file on first use and works on the
 * caller's record in place, with the length taken from the stored layout.
 */
#include "standalone/suite_files.h"

#include <algorithm>
#include <span>

#include "records/file_keys.h"
#include "records/other_records.h"
#include "records/posting_records.h"
#include "records/stock_records.h"
#include "records/suite_records.h"

namespace zolk::standalone {
namespace {

constexpr std::string_view kAccountsId = "DIRNA01";
constexpr std::string_view kDocumentCountersId = "DIRNA06";
constexpr std::string_view kAccountingEntriesId = "ASIENTOS";

}  // namespace

std::string DataFileName(std::string_view id) { return "C:\\DATOS\\" + std::string(id) + ".DAT"; }

Status SuiteFile::Perform(Operation operation, char* record, std::size_t size) {
  // A file that is missing now leaves `file_` empty, so the next call tries again instead of
  // remembering the failure.
  if (!file_ || file_->IsStale()) file_ = RecordFile::Open(store_, name_, OpenMode::kNormal);
  if (!file_) return Status::kFileNotOpen;
  // The stored layout may be shorter than the caller's record, whose remaining bytes are then
  // ignored, but never longer.
  if (file_->layout().record_length > size) return Status::kBadDataLength;

  const std::string_view data(record, file_->layout().record_length);
  if (operation == Operation::kInsert) return file_->Insert(data);
  if (operation == Operation::kUpdate) return file_->Update(data);
  if (operation != Operation::kGetEqual) return Status::kInvalidOperation;
  // The key to look for is cut out of the caller's own record, so its key fields must be filled in
  // first.
  const Status status = file_->GetEqual(0, file_->layout().keys[0].ValueIn(data));
  if (status == Status::kSuccess) std::ranges::copy(file_->current()->data, record);
  return status;
}

// Must run inside a transaction and on a new store only, since CreateFile drops the records of a
// file that has the same name.
void SuiteFiles::Furnish(Store& store) {
  const auto create = [&](std::string_view id, std::size_t record_length,
                          std::span<const KeyDefinition> keys) {
    store.CreateFile(DataFileName(id), MakeSpec(record_length, keys));
  };
  create("ZOLKA32", sizeof(FileA32Record), file_keys::kA32);
  create("ZOLKA34", sizeof(FileA34Record), file_keys::kA34);
  create(kJournalId, sizeof(IntegrationJournalRecord), file_keys::kJournal);
  create(kAccountsId, sizeof(AccountRecord), file_keys::kAccounts);
  create(kDocumentCountersId, sizeof(DocumentCounterRecord), file_keys::kDocumentCounters);
  create(kAccountingEntriesId, sizeof(AccountingEntryRecord), file_keys::kAccountingEntries);
}

SuiteFiles::SuiteFiles(Store& store)
    : accounts(store, kAccountsId),
      document_counters(store, kDocumentCountersId),
      accounting_entries(store, kAccountingEntriesId),
      locations(store, "ZOLKA11") {}

}  // namespace zolk::standalone
