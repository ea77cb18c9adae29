/*
 * Writes a report run line by line to a record file of its own and to a text copy, and registers
 * the run in a shared header file. SetUp must come first: it takes a run number, inserts the
 * header and derives the path of the lines file from that number. PrintLine then numbers and
 * inserts lines, and FinishSpool puts the totals into the header and closes everything. A set-up
 * step that fails skips those after it, but printing goes on.
 */
#include "listings/spool.h"

#include <cstddef>

#include "records/file_keys.h"
#include "suite/runtime.h"

namespace zolk {
namespace {

using enum Operation;

// A run's lines lie beside the header file, under a name such as 00000123.1.
std::optional<FilePath> DeriveSpoolPaths(const FilePath& header_path, const SpoolRunKey& run) {
  // If the name is not found, find returns the largest size_t, so this one test also covers that
  // case.
  const std::size_t start = header_path.view().find("BRUDA01.DAT");
  if (start >= 30) return std::nullopt;
  FilePath path(header_path.view().substr(0, start));
  path.Put(start, Join(run.spool_number, Text("."), run.run_mode).view());
  return path;
}

}  // namespace

void Spool::SetUp(const Request& request) {
  // Comes first and does not depend on the spool files, so the text copy is attempted even if they
  // fail. LinkTextCopy later stores its name.
  text_copy_.SetUpTextCopy();
  SetUpSpoolFiles(request);
}

void Spool::SetUpSpoolFiles(const Request& request) {
  if (!FindFiles(request) || !header_file_.Open(&header_)) return;
  if (!InsertRunHeader() || !LinkTextCopy()) return;
  // Makes the header just inserted the current record, which the update in FinishSpool needs.
  header_is_current_ = header_file_.Perform(kGetEqual, &header_);
  if (!header_is_current_) return;
  lines_file_.Create(file_keys::kSpoolLines);
  if (lines_file_.Open(&line_, OpenMode::kAccelerated)) ChoosePrintSetUp();
}

// A file that cannot be created ends the set-up only when it comes to be opened.
bool Spool::FindFiles(const Request& request) {
  CatalogueFile result;
  // Needed for the record length and page size; the path found here is replaced in InsertRunHeader
  // by that of the run.
  if (!lines_file_.LookUpSpoolFile(request, result)) return false;
  if (!header_file_.LookUpSpoolFile(request, result)) return false;
  if (!header_file_.Exists()) CreateHeaderFile();
  if (!copy_file_.LookUpSpoolFile(request, result)) return false;
  if (!copy_file_.Exists()) copy_file_.Create(file_keys::kSpoolCopies);
  return true;
}

void Spool::CreateHeaderFile() {
  if (!header_file_.Create(file_keys::kSpoolHeaders) || !header_file_.Open(&header_)) return;
  // One control record for each run mode, holding its last number. TakeRunNumber can only read a
  // mode that has one.
  for (const Text<1>& run_mode : {Text("1"), Text("2")}) {
    SpoolControlRecord control{.key = {.run_mode = run_mode}};
    if (!header_file_.Perform(kInsert, &control)) return;
  }
  header_file_.CloseIfOpen(&header_);
}

// Takes one number after another until the header goes in under one that no run has.
bool Spool::InsertRunHeader() {
  for (bool first_attempt = true;; first_attempt = false) {
    const std::optional<std::int64_t> number = TakeRunNumber(first_attempt);
    if (!number) return false;
    const SpoolRunKey key{.run_mode = area_.run_mode, .spool_number = *number};

    const std::optional<FilePath> lines_path = DeriveSpoolPaths(header_file_.path(), key);
    if (!lines_path) return false;
    // Must precede MakeHeader, which copies this path into the header.
    lines_file_.set_path(*lines_path);

    header_ = MakeHeader(key);
    const Status status = header_file_.Try(kInsert, &header_);
    // Only a duplicate key leads to another attempt; any other failure is reported and ends the
    // set-up.
    if (status != Status::kDuplicateKey) return header_file_.Check(kInsert, status);
  }
}

std::optional<std::int64_t> Spool::TakeRunNumber(bool may_restart) {
  SpoolControlRecord control{.key = {.run_mode = area_.run_mode}};
  // Starts as locked so that the loop reads at least once; it then repeats for as long as the
  // control record is locked.
  Status status = Status::kLocked;
  while (status == Status::kLocked) status = header_file_.Try(kGetEqual, &control);
  if (!header_file_.Check(kGetEqual, status)) return std::nullopt;

  // Only the first attempt may go back to 1. If 1 is in use, the next attempt counts on from the
  // stored 1 and takes 2, and so on to the first free number.
  const bool restarts = may_restart && control.numbering_restart.IsAllZeros();
  control.last_spool_number = restarts ? 1 : control.last_spool_number.value() + 1;
  if (!header_file_.Perform(kUpdate, &control) || !header_file_.Perform(kUnlock, &control)) {
    return std::nullopt;
  }
  return control.last_spool_number.value();
}

SpoolHeaderRecord Spool::MakeHeader(const SpoolRunKey& key) const {
  // Read once, so date and time belong to the same moment even around midnight. A time of 09:05 is
  // stored as 905.
  const Moment now = Now();
  return {
      .key = key,
      .report_title = area_.option_title,
      .report_date = now.date.value(),
      .report_time = Digits<4>(Join(now.time.hour(), now.time.minute())).value(),
      .secondary_user_code = area_.secondary_user_code.value(),
      .user_code = area_.user_code.value(),
      .option_code = area_.option_code,
      .lines_file_name = lines_file_.path(),
      .report_width = kReportWidth,
      .report_program = report_program_,
  };
}

bool Spool::LinkTextCopy() {
  if (!copy_file_.Open(&copy_)) return false;
  copy_ = {.key = header_.key, .text_copy_name = text_copy_.name().Slice<85>()};
  return copy_file_.Perform(kInsert, &copy_);
}

void Spool::ChoosePrintSetUp() {
  const bool fits = area_.normal_max_width >= Digits<4>(kReportWidth);
  area_.print_code = fits ? area_.normal_print_code : area_.wide_print_code;
  area_.lines_per_page = fits ? area_.normal_lines_per_page : area_.wide_lines_per_page;
}

void Spool::PrintLine(std::string_view text, Advance advance) {
  line_.line_text = Text<300>(text);
  line_.advance_code = Code(advance);
  text_copy_.Write(text);

  if (advance == Advance::kNewPage) {
    line_.spool_page = ++page_count_;
    line_.spool_line = 1;
  } else {
    // The record is kept between calls, so the number goes on from the previous line: a new page
    // starts at 1 and its next line is 2, even after an empty line.
    line_.spool_line = line_.spool_line.value() + 1;
  }
  ++line_count_;
  lines_file_.Perform(kInsert, &line_);
  area_.spool_notice_text = {};
}

void Spool::FinishSpool() {
  // Without a current header the totals are dropped, but the files that are open are still closed.
  if (header_is_current_) {
    header_.page_count = page_count_;
    header_.line_count = line_count_;
    header_file_.Perform(kUpdate, &header_);
  }
  header_file_.CloseIfOpen(&header_);
  lines_file_.CloseIfOpen(&line_);
  copy_file_.CloseIfOpen(&copy_);
  text_copy_.Close();
}

}  // namespace zolk
