// What receipts and issues do alike.
#pragma once

#include <cstdint>

#include "fileaccess/client.h"
#include "posting/accounting_hand_off.h"
#include "posting/journal.h"
#include "records/posting_records.h"
#include "records/stock_records.h"
#include "suite/usage_log.h"

namespace zolk {

// The spellings under which the suite knows a posting program.
struct PostingProgram {
  const char* program_id;
  const char* usage_log_name;
  const char* journal_name;
};

// What a posting program keeps between calls.
struct PostingStorage {
  RequestItems request;
  Journal journal;
  AccountingHandOff hand_off;
};

// The parameters that both programs take, and only read.
struct PostingParameters {
  const MovementTypeRecord& movement_type;
  const LocationRecord& location;
  const GoodsCatalogueRecord& article;
};

// What a posting came to, as both sides of its accounting entry tell it.
struct Booking {
  Text<3> location_code;
  std::int64_t document_number;
  std::int64_t amount;
  Text<3> account_code;
  Account counter_account;
  Text<4> counter_tag;
};

// One call of a posting program, from its construction to Finish.
class Posting {
 public:
  Posting(const PostingProgram& program, PostingStorage& storage, CommonArea& area,
          const PostingParameters& parameters);

  const Caller& caller() const { return caller_; }

  // Each writes the file's record buffer and, if the change was stored, journals it.
  template <typename File>
  Status Insert(File& file) {
    return JournalIfStored(file, file.Insert(), ChangeKind::kInserted);
  }
  template <typename File>
  Status Update(File& file) {
    return JournalIfStored(file, file.Update(), ChangeKind::kUpdated);
  }
  template <typename File>
  Status Delete(File& file) {
    return JournalIfStored(file, file.Delete(), ChangeKind::kDeleted);
  }

  Stamp StampNow() const;

  // Fills a movement with all that the two programs tell alike, which leaves out its figures.
  FileA06Record NewMovement(const StockKey& stock_key) const;

  // Works out the movement's amount and returns whether the movement was stored.
  bool InsertMovement(FileA06Record& movement);

  // Counts the series of the movement type on by one. Returns zero if the counter cannot be read or
  // written, since any other number might be that of another document.
  std::int64_t AssignDocumentNumber(const Text<3>& location_code, const Date& date_stamp);

  // The code of the article's stock account; "000" if the account is not known.
  Text<3> ReadAccount(OpenMode mode);

  // Hands the stock account's side and the counter side to the accounting module, unless the
  // movement type makes no entries.
  void PostAccountingEntries(const Booking& booking);

  void ReportMalformedNumber();

  // Returns the program's return code.
  std::int32_t Finish();

 private:
  template <typename File>
  Status JournalIfStored(File& file, Status status, ChangeKind kind) {
    if (status == Status::kSuccess) {
      storage_.journal.JournalChange(
          area_, {File::program(), program_.journal_name, kind, BytesOf(file.record())});
    }
    return status;
  }

  void PostEntry(const Booking& booking, const Account& account, const Text<1>& indicator,
                 const Text<4>& tag);
  void ClaimRunningProgramName();

  const PostingProgram& program_;
  PostingStorage& storage_;
  CommonArea& area_;
  const MovementTypeRecord& type_;
  const LocationRecord& location_;
  const GoodsCatalogueRecord& article_;
  const Caller caller_;
  UsageLog log_;
};

}  // namespace zolk
