// The records from which the demand for an article is gathered, and the one that collects it.
#pragma once

#include <array>
#include <cstddef>

#include "records/catalogue_records.h"
#include "records/fields.h"
#include "records/stock_records.h"

namespace zolk {

// The quantities of one article for the four quarters of a year.
struct FileA02Record {
  struct Key {
    Text<4> entity_code;
    Digits<4> year;
    Text<3> location_code;
    Text<15> source_code;
    Text<10> source_text;
    Digits<5> class_code;
    Text<15> article_code;

    ArticleKey article_key() const { return {entity_code, class_code, article_code}; }
  };

  // Key 1. The initial values are those at which a scan of an article starts.
  struct KeyByArticle {
    Text<4> entity_code;
    Digits<4> year;
    Digits<5> class_code;
    Text<15> article_code;
    Text<3> location_code = "000";
    Text<15> source_code = Text<15>::Filled('0');
    Text<10> source_text;
  };

  struct QuarterGroup {
    std::array<SignedPacked<13>, 4> amounts;
    Filler<16> unused;
  };

  Key key;
  std::array<QuarterGroup, 4> quarter_groups;
  Filler<21> unused;
};
static_assert(sizeof(FileA02Record) == 253);
static_assert(sizeof(FileA02Record::KeyByArticle) == 56);
static_assert(offsetof(FileA02Record, quarter_groups) == 56);
static_assert(offsetof(FileA02Record::Key, class_code) == 36);

// A quantity of one article that a document asks for.
struct FileA15Record {
  struct Key {
    StockKey stock_key;
    Date record_date;
    Filler<2> unused;
    Text<3> source_subcode;
    Text<15> source_code;
    Text<28> source_text;
    Text<7> source_number;
  };

  // Key 3. The initial values are those at which a scan of an article starts.
  struct KeyByArticle {
    ArticleKey article_key;
    Text<30> date_and_codes = Text<30>::Filled('0');
    Text<28> source_text;
    Text<7> source_number = "0000000";
  };

  Key key;
  Text<2> record_kind;
  SignedPacked<17> record_amount;
  Filler<21> unused;
};
static_assert(sizeof(FileA15Record) == 122);
static_assert(sizeof(FileA15Record::KeyByArticle) == 89);
static_assert(offsetof(FileA15Record::Key, source_subcode) == 37);
static_assert(offsetof(FileA15Record, record_kind) == 90);

// One quantity of an article's demand, with its source.
struct FileA17Record {
  struct Key {
    ArticleKey article_key;
    Text<3> location_code;
    Text<15> source_code;
    Text<10> source_text;
    Date source_date;
    Digits<2> source_kind;  // "01" file A15, "02" file A02, "03" the stock file
    Text<3> source_subcode = "000";
    Text<7> source_number = "0000000";
  };

  Key key;
  Text<2> fixed = "01";
  UnsignedPacked<13> entry_quantity;
  Filler<9> unused_1;
  UserStamp user_stamp;
  Filler<6> unused_2;
  UnsignedPacked<8> insert_date;
};
static_assert(sizeof(FileA17Record) == 111);
static_assert(offsetof(FileA17Record::Key, source_date) == 52);
static_assert(offsetof(FileA17Record, entry_quantity) == 74);
static_assert(offsetof(FileA17Record, user_stamp) == 90);

}  // namespace zolk
