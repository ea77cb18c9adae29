// The records that postings write. Quantities are in thousandths of a unit.
#pragma once

#include <cstddef>

#include "records/catalogue_records.h"
#include "records/common_area.h"
#include "records/fields.h"

namespace zolk {

// One article at one location, ordered by location.
struct StockKey {
  Text<4> entity_code;
  Text<3> location_code;
  Digits<5> class_code;
  Text<15> article_code;

  ArticleKey article_key() const { return {entity_code, class_code, article_code}; }
  bool operator==(const StockKey&) const = default;
};

// One article at one location, ordered by article.
struct ArticleLocationKey {
  ArticleKey article_key;
  Text<3> location_code;
};

// Who wrote a record, and when.
struct Stamp {
  UserStamp user;
  Text<1> mark = "1";
  UnsignedPacked<8> time;
  UnsignedPacked<8> date;
};
static_assert(sizeof(Stamp) == 21);

// The stock of one article at one location. The initial values are those of an empty stock.
struct StockRecord {
  StockKey stock_key;
  UnsignedPacked<13> other_quantity_1 = 0;
  UnsignedPacked<13> other_quantity_2 = 0;
  UnsignedPacked<13> stock_level = 0;  // whatever is missing from it counts as a shortage
  UnsignedPacked<15> average_price = 0;
  UnsignedPacked<15> valuation_residue = 0;  // the value that the average price does not explain
  Date last_movement_date = 0;
  UnsignedPacked<13> quantity_on_hand = 0;
  SignedPacked<15> stock_value = 0;
  Date other_date = 0;
  UnsignedPacked<13> other_quantity_3 = 0;
  SignedPacked<15> other_amount = 0;
  Text<20> sort_text;  // part of key 1
  UserStamp user_stamp;
  Filler<1> unused;
  UnsignedPacked<8> time_stamp;
  UnsignedPacked<8> date_stamp;
};
static_assert(sizeof(StockRecord) == 151);
static_assert(offsetof(StockRecord, stock_level) == 41);
static_assert(offsetof(StockRecord, quantity_on_hand) == 72);
static_assert(offsetof(StockRecord, sort_text) == 110);
static_assert(offsetof(StockRecord, time_stamp) == 141);

// A movement. The initial values are those that a receipt leaves; an issue has more to tell.
struct FileA06Record {
  StockKey stock_key;
  Date movement_date;
  Time movement_time;
  Text<2> movement_class;
  Text<3> movement_type_code;
  Text<15> reference_1;
  Filler<13> unused;
  Text<10> reference_2;
  Digits<7> document_number = 0;
  UnsignedPacked<13> movement_quantity;
  UnsignedPacked<15> movement_unit_price;
  UnsignedPacked<15> rounding_difference;  // the amount that quantity and price do not explain
  UnsignedPacked<15> movement_amount;
  Text<2> movement_subclass;
  Text<30> reference_3 = Text<30>::Filled('0');
  Text<8> reference_4 = "00000000";
  Account stock_account;
  UserStamp user_stamp;
  Text<1> mark = "1";
  UnsignedPacked<8> date_stamp;
};
static_assert(sizeof(FileA06Record) == 210);
static_assert(offsetof(FileA06Record, reference_1) == 48);
static_assert(offsetof(FileA06Record, movement_quantity) == 93);
static_assert(offsetof(FileA06Record, movement_subclass) == 124);
static_assert(offsetof(FileA06Record, stock_account) == 164);

// A price batch: what is left of the goods that were bought at one unit price.
struct FileA29Record {
  struct Key {
    StockKey stock_key;
    Digits<15> batch_unit_price = 0;
  };

  Key key;
  UnsignedPacked<15> zero = 0;
  Date batch_date = 0;  // of the last posting
  UnsignedPacked<13> batch_quantity = 0;
  SignedPacked<15> batch_amount = 0;
  Stamp stamp;
};
static_assert(sizeof(FileA29Record) == 94);
static_assert(offsetof(FileA29Record, batch_date) == 50);
static_assert(offsetof(FileA29Record, batch_amount) == 65);

// A dated batch: what is left of the goods that were received on one day.
struct FileA34Record {
  struct Key {
    StockKey stock_key;
    Date batch_date = 0;
  };

  Key key;
  UnsignedPacked<15> batch_unit_price = 0;
  UnsignedPacked<15> batch_residue = 0;  // the amount that quantity and price do not explain
  Date last_change_date = 0;
  UnsignedPacked<13> batch_quantity = 0;
  SignedPacked<15> batch_amount = 0;
  Stamp stamp;
};
static_assert(sizeof(FileA34Record) == 95);
static_assert(offsetof(FileA34Record, batch_residue) == 43);
static_assert(offsetof(FileA34Record, batch_amount) == 66);

// The price at which an article was first bought for a location.
struct FileA03Record {
  ArticleLocationKey key;
  Date price_date;
  UnsignedPacked<15> unit_price;
  Stamp stamp;
};
static_assert(sizeof(FileA03Record) == 64);
static_assert(offsetof(FileA03Record, unit_price) == 35);

}  // namespace zolk
