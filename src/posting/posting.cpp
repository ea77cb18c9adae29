/*
 * Carries a posting from its start to its return code. The constructor opens the call, NewMovement
 * and InsertMovement build and store the movement, AssignDocumentNumber and ReadAccount supply
 * parts of a Booking, and PostAccountingEntries turns that Booking into two entries. The steps
 * share the caller's area and a storage that outlasts the call. The movement's figures must be
 * filled in between NewMovement and InsertMovement, and Finish comes last.
 */
#include "posting/posting.h"

#include "suite/record_manager.h"
#include "suite/runtime.h"

namespace zolk {

// Keeps references to the program, the storage, the area and the three records named in
// `parameters`, so these must outlive the posting. The `parameters` struct itself need not.
Posting::Posting(const PostingProgram& program, PostingStorage& storage, CommonArea& area,
                 const PostingParameters& parameters)
    : program_(program),
      storage_(storage),
      area_(area),
      type_(parameters.movement_type),
      location_(parameters.location),
      article_(parameters.article),
      caller_{area, storage.request.AsRequest()},
      log_(area, program.usage_log_name) {
  ClaimRunningProgramName();
  storage_.hand_off.StartPosting();
}

Stamp Posting::StampNow() const {
  // One reading of the clock serves both fields, so time and date belong together even at
  // midnight.
  const Moment now = Now();
  return {.user = area_.user_stamp(), .time = now.time.value(), .date = now.date.value()};
}

// The entity comes from the article, not from `stock_key`. The movement date is the process date,
// which can differ from the clock's date in `date_stamp`.
FileA06Record Posting::NewMovement(const StockKey& stock_key) const {
  const Stamp stamp = StampNow();
  return {
      .stock_key = {article_.article_key.entity_code, stock_key.location_code, stock_key.class_code,
                    stock_key.article_code},
      .movement_date = area_.process_date,
      .movement_time = stamp.time.value(),
      .movement_class = type_.movement_class,
      .movement_type_code = type_.movement_type_code,
      .stock_account = article_.stock_account,
      .user_stamp = stamp.user,
      .date_stamp = stamp.date,
  };
}

bool Posting::InsertMovement(FileA06Record& movement) {
  // An amount of 1000 for 3000 thousandths gives a price of 333 and a rounding difference of 1,
  // and 3000 × 333 / 1000 + 1 restores the 1000. The sum goes into the caller's record, where
  // Receipt reads it for the booking.
  movement.movement_amount =
      AmountOf(movement.movement_quantity.value(), movement.movement_unit_price.value()) +
      movement.rounding_difference.value();
  MovementFile movements(caller_, OpenMode::kNormal);
  movements.record() = movement;
  return Insert(movements) == Status::kSuccess;
}

std::int64_t Posting::AssignDocumentNumber(const Text<3>& location_code, const Date& date_stamp) {
  // The process year is part of the key, so a new year counts in a record of its own.
  const DocumentCounterRecord::Key key{
      {type_.entity_code, location_code}, area_.process_date.year(), type_.document_series};
  DocumentCounterFile counters(caller_, OpenMode::kNormal);
  DocumentCounterRecord& record = counters.record();

  const Status read = counters.GetEqual(key);
  if (read == Status::kKeyNotFound) {
    record = {.key = key};
  } else if (read != Status::kSuccess) {
    return 0;
  }

  const Stamp stamp = StampNow();
  record.second_flag = "S";
  record.counter = record.counter.value() + 1;
  record.user_stamp = stamp.user;
  record.time_stamp = stamp.time;
  record.date_stamp = date_stamp.value();
  // The earlier read decides between the two. Both are this class's own methods, so a stored
  // counter is journaled as well.
  const Status written = read == Status::kSuccess ? Update(counters) : Insert(counters);
  return written == Status::kSuccess ? record.counter.value() : 0;
}

Text<3> Posting::ReadAccount(OpenMode mode) {
  AccountFile accounts(caller_, mode);
  // The result is not looked at here. Receipt's Book checks the request's status right after this
  // call.
  accounts.GetEqual({article_.article_key.entity_code, article_.stock_account});
  return accounts.record().account_code;
}

void Posting::PostAccountingEntries(const Booking& booking) {
  if (type_.accounting_switch == "2") return;
  const Text<1>& indicator = type_.debit_credit_indicator;
  PostEntry(booking, article_.stock_account, indicator, "XXXX");
  // The counter side carries the same amount under the other indicator: "1" turns into "2", and
  // anything else into "1".
  PostEntry(booking, booking.counter_account, indicator == "1" ? "2" : "1", booking.counter_tag);
}

void Posting::PostEntry(const Booking& booking, const Account& account, const Text<1>& indicator,
                        const Text<4>& tag) {
  const Stamp stamp = StampNow();
  const AccountingEntryRecord entry{
      .entity_code = article_.article_key.entity_code,
      .account_code = booking.account_code,
      .location_code = booking.location_code,
      .location_accounting_code = location_.location_accounting_code,
      .entry_code = type_.entry_code,
      .process_date = area_.process_date,
      .document_series = type_.document_series,
      .document_number = booking.document_number,
      .account = account,
      .debit_credit_indicator = indicator,
      .short_description = article_.short_description,
      .movement_amount = booking.amount,
      .user_code = stamp.user.user_code,
      .movement_type_code = type_.movement_type_code,
      .secondary_user_code = stamp.user.secondary_user_code,
      .time_stamp = stamp.time,
      .date_stamp = stamp.date,
  };
  storage_.hand_off.HandOffEntry(area_, storage_.journal.reported_name(), entry,
                                 type_.hand_off_code, tag);
  // The accounting module's programs have put their own names there.
  ClaimRunningProgramName();
}

void Posting::ReportMalformedNumber() {
  ReportFailureAndRelease(area_, ProgramId(program_.program_id), Operation{0},
                          Status::kMalformedNumber);
}

std::int32_t Posting::Finish() {
  // The hand-off is finished first, since the log's FinishProgram supplies the return code and
  // ends the call.
  storage_.hand_off.FinishPosting(area_, storage_.journal.reported_name());
  return log_.FinishProgram(caller_.request);
}

void Posting::ClaimRunningProgramName() {
  // Replaces the whole field, padded with spaces, so no tail of a longer name stays behind.
  area_.running_program_name = Text<35>(program_.program_id);
}

}  // namespace zolk
