// ZOLKT03A: the goods catalogue of one entity, as a report.
#include <cstdint>
#include <string_view>

#include "fileaccess/client.h"
#include "listings/editing.h"
#include "listings/spool.h"
#include "records/listing_records.h"
#include "suite/runtime.h"
#include "suite/usage_log.h"
#include "zolk/zolk.h"

namespace zolk {
namespace {

// One for each PrintLine call in PrintPageHeading, not counting the two empty lines. It must
// change when a heading line is added or dropped.
constexpr int kHeadingLines = 7;

// The spool numbers the lines of a page with two digits.
constexpr int kLongestPage = 98;

// Reads the catalogue in key order and prints one line for each record, starting pages as they
// fill. The counters and headings belong to one run, so each call of the program builds a new
// object.
class CatalogueListing {
 public:
  explicit CatalogueListing(const Caller& caller)
      : area_(caller.area),
        request_(caller.request),
        catalogue_(caller, OpenMode::kReadOnly),
        spool_(caller.area, "ZOLKT03A") {}

  void Run() {
    // A copy, so the loop keeps comparing with the entity the run started with, whatever happens
    // to the area meanwhile.
    const Text<4> entity_code = area_.entity_code;
    DateHeadings();
    spool_.SetUp(request_);
    program_heading_.heading_text = area_.report_heading_texts.first;
    date_heading_.heading_text = area_.report_heading_texts.second;

    // Bound once; the loop relies on each read refilling this same record.
    const GoodsCatalogueRecord& entry = catalogue_.record();
    // Starts at the lowest class of the entity and ends at the first record of another entity. Any
    // status but success ends it too, so a read error ends the listing just as the end of the file
    // does.
    for (Status status = catalogue_.GetGreaterOrEqual({entity_code, "00000"});
         status == Status::kSuccess && entry.article_key.entity_code == entity_code;
         status = catalogue_.GetNext()) {
      if (entry.IsClassRecord()) {
        PrintGroupLine(entry);
      } else {
        PrintArticleLine(entry);
      }
    }

    spool_.FinishSpool();
    catalogue_.Close();
  }

 private:
  void DateHeadings() {
    const Date& date = area_.process_date;
    const Time time = Now().time;
    if (area_.run_mode == "2") date_heading_.practice_mark = "PRACTICAS";
    // Zeros become spaces, so the width stays the same: day 05 shows as " 5", while the month
    // keeps its zero.
    date_heading_.date =
        Join(WithoutLeadingZeros(date.day()), Text("/"), date.month(), Text("/"), date.year());
    time_heading_.time = Join(WithoutLeadingZeros(time.hour()), Text(":"), time.minute());
  }

  void PrintGroupLine(const GoodsCatalogueRecord& entry) {
    const GroupLine line{
        .class_code = WithoutLeadingZeros(entry.article_key.class_code.Slice<3, 2>()),
        .description = entry.description,
    };
    PrintOnPage(BytesOf(line), Advance::kAfterEmptyLine);
  }

  void PrintArticleLine(const GoodsCatalogueRecord& entry) {
    // The last two digits of the class stay even if they are zeros: "00007" becomes "   07".
    const ArticleLine line{
        .class_code = WithoutLeadingZeros<2>(entry.article_key.class_code),
        .article_code = entry.article_key.article_code,
        .description = entry.description.Slice<45>(),
        .unit = entry.unit_of_measure_area.Slice<6>(),
    };
    PrintOnPage(BytesOf(line), Advance::kNextLine);
  }

  // A heading is printed only when a line comes to stand under it, so no page is empty.
  void PrintOnPage(std::string_view line, Advance advance) {
    if (needs_new_page_) PrintPageHeading();
    spool_.PrintLine(line, advance);
    // With a page length of "0060", the counter goes from 7 after the heading to 61 with the 54th
    // article line, and the line after that opens a new page.
    line_counter_ += advance == Advance::kAfterEmptyLine ? 2 : 1;
    // Compared as texts: a blank page length lets every line end its page.
    needs_new_page_ =
        line_counter_ > kLongestPage || area_.lines_per_page < Digits<4>(line_counter_);
  }

  void PrintPageHeading() {
    constexpr auto kRule = Text<kReportWidth>::Filled('-');
    program_heading_.page_number = WithoutLeadingZeros(Digits<5>(++page_counter_));
    line_counter_ = kHeadingLines;
    spool_.PrintLine(BytesOf(program_heading_), Advance::kNewPage);
    spool_.PrintLine(BytesOf(date_heading_), Advance::kNextLine);
    spool_.PrintLine(BytesOf(time_heading_), Advance::kNextLine);
    spool_.PrintLine(BytesOf(TitleLine{}), Advance::kAfterEmptyLine);
    spool_.PrintLine(kRule.view(), Advance::kAfterEmptyLine);
    spool_.PrintLine(BytesOf(ColumnTitlesLine{}), Advance::kNextLine);
    spool_.PrintLine(kRule.view(), Advance::kNextLine);
  }

  CommonArea& area_;
  const Request request_;
  GoodsCatalogueFile catalogue_;
  Spool spool_;

  ProgramHeadingLine program_heading_;
  DateHeadingLine date_heading_;
  TimeHeadingLine time_heading_;
  int page_counter_ = 0;
  int line_counter_ = 0;
  // True at first, so the first line printed brings its heading with it.
  bool needs_new_page_ = true;
};

constinit RequestItems storage;

}  // namespace

extern "C" std::int32_t ZOLKT03A(void* area) {
  const ProgramFrame frame("ZOLKT03A", storage);
  const Caller caller{As<CommonArea>(area), storage.AsRequest()};
  UsageLog log(caller.area, "zolkt03a");
  caller.area.running_program_name = "ZOLKT03A";
  // The temporary object is destroyed at the end of this statement, before the usage log is
  // finished.
  CatalogueListing(caller).Run();
  return log.FinishProgram(caller.request);
}

}  // namespace zolk
