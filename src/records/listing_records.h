// What the listing programs write: report lines, the suite's spool, and the two work files.
#pragma once

#include <cstddef>

#include "records/fields.h"
#include "records/record_manager.h"

namespace zolk {

// ---- The goods-catalogue listing

inline constexpr std::size_t kReportWidth = 73;

struct ProgramHeadingLine {
  Text<44> heading_text;
  Filler<3> gap;
  Text<21> label = "ZOLKT03A PAGINA.-";
  Text<5> page_number;
};
static_assert(sizeof(ProgramHeadingLine) == kReportWidth);

struct DateHeadingLine {
  Text<44> heading_text;
  Filler<1> gap;
  Text<10> practice_mark;
  Text<8> label = "FECHA.-";
  Text<10> date;
};
static_assert(sizeof(DateHeadingLine) == kReportWidth);

struct TimeHeadingLine {
  Filler<55> gap;
  Text<13> label = "HORA.- ";
  Text<5> time;
};
static_assert(sizeof(TimeHeadingLine) == kReportWidth);

struct TitleLine {
  Filler<28> gap;
  Text<45> title = "CATALOGO DE BIENES";
};
static_assert(sizeof(TitleLine) == kReportWidth);

struct ColumnTitlesLine {
  Text<29> codes = "GRU    ARTICULO";
  Text<38> description = "D E S C R I P C I O N";
  Text<6> unit = "MEDIDA";
};
static_assert(sizeof(ColumnTitlesLine) == kReportWidth);

struct GroupLine {
  Filler<1> gap_1;
  Text<3> class_code;
  Filler<18> gap_2;
  Text<50> description;
  Filler<8> gap_3;
};
static_assert(sizeof(GroupLine) == 80);

struct ArticleLine {
  Text<5> class_code;
  Filler<1> gap_1;
  Text<15> article_code;
  Filler<1> gap_2;
  Text<45> description;
  Text<6> unit;
};
static_assert(sizeof(ArticleLine) == kReportWidth);

// ---- The spool

struct SpoolRunKey {
  Text<2> zeros = "00";
  Text<1> run_mode;
  Digits<8> spool_number = 0;
};

// File BRUDA01: one for each report run.
struct SpoolHeaderRecord {
  SpoolRunKey key;
  Text<100> report_title;
  UnsignedPacked<7> page_count = 0;
  UnsignedPacked<8> line_count = 0;
  UnsignedPacked<8> report_date;
  UnsignedPacked<4> report_time;  // HHMM
  UnsignedPacked<8> secondary_user_code;
  UnsignedPacked<8> user_code;
  Text<3> fixed_1 = "101";
  Text<4> option_code;
  FilePath lines_file_name;
  Text<2> fixed_2 = "01";
  Digits<3> report_width;
  Text<8> report_program;
  Digits<8> zeros = 0;
};
static_assert(sizeof(SpoolHeaderRecord) == 208);
static_assert(offsetof(SpoolHeaderRecord, report_date) == 120);
static_assert(offsetof(SpoolHeaderRecord, option_code) == 141);
static_assert(offsetof(SpoolHeaderRecord, report_width) == 189);

// File BRUDA01 too: one for each run mode, under spool number zero. It numbers the runs of every
// program of the suite that prints.
struct SpoolControlRecord {
  SpoolRunKey key;
  Filler<100> unused_1;
  UnsignedPacked<7> zero_1 = 0;
  UnsignedPacked<8> zero_2 = 0;
  UnsignedPacked<9> last_spool_number = 0;
  UnsignedPacked<4> zero_3 = 0;
  UnsignedPacked<8> zero_4 = 0;
  UnsignedPacked<8> zero_5 = 0;
  Digits<3> zeros_1 = 0;
  Filler<46> unused_2;
  Digits<2> zeros_2 = 0;
  Digits<3> numbering_restart = 1;  // "000" makes the next run number 1
  Filler<8> unused_3;
  Digits<8> zeros_3 = 0;
};
static_assert(sizeof(SpoolControlRecord) == sizeof(SpoolHeaderRecord));
static_assert(offsetof(SpoolControlRecord, last_spool_number) == 120);
static_assert(offsetof(SpoolControlRecord, numbering_restart) == 189);

// File BRUDA02, of which every run has its own: one for each report line.
struct SpoolLineRecord {
  Digits<6> spool_page = 0;
  Digits<2> spool_line = 0;
  Digits<4> zeros_1 = 0;
  Digits<2> advance_code = 0;
  Text<300> line_text;
  Digits<4> zeros_2 = 0;
};
static_assert(sizeof(SpoolLineRecord) == 318);

// File BRUDA03: leads from a run to its text copy.
struct SpoolCopyRecord {
  SpoolRunKey key;
  Text<85> text_copy_name;
};
static_assert(sizeof(SpoolCopyRecord) == 96);

// The name of a text copy or of its folder.
using TextCopyName = Text<200>;

// ---- The work files

struct StockByLocationRecord {
  struct Key {
    Text<25> location_name;
    Text<50> class_description;
    Text<50> article_description;
  };

  Key key;
  Digits<13> other_quantity_2;
  Digits<13> other_quantity_1;
  Digits<13> stock_level;
  Digits<15> average_price;
  Digits<15> valuation_residue;
  Text<8> last_movement_date;  // DDMMYYYY
  Text<9> quantity_text;
  Text<10> unit_text;
  Text<9> converted_quantity_text;
  Text<6> conversion_unit;
  Filler<14> unused;
  Digits<15> stock_value;
};
static_assert(sizeof(StockByLocationRecord) == 265);
static_assert(offsetof(StockByLocationRecord, average_price) == 164);
static_assert(offsetof(StockByLocationRecord, quantity_text) == 202);
static_assert(offsetof(StockByLocationRecord, conversion_unit) == 230);

struct ArticleStockSummaryRecord {
  struct Key {
    Text<50> class_description;
    Text<50> article_description;
  };

  Key key;
  Text<10> unit_text;
  Digits<13> kind01_quantity;
  Digits<13> quarter_quantity;
  Digits<13> shortage_quantity;
  Digits<13> total_quantity;
  Digits<15> chosen_unit_price;
  Digits<15> total_amount;
};
static_assert(sizeof(ArticleStockSummaryRecord) == 192);
static_assert(offsetof(ArticleStockSummaryRecord, chosen_unit_price) == 162);

}  // namespace zolk
