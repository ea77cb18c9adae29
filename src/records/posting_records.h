// What a posting is given, and what it exchanges with the accounting module.
#pragma once

#include <cstddef>

#include "records/catalogue_records.h"
#include "records/common_area.h"
#include "records/fields.h"

namespace zolk {

struct StockReceiptRecord {
  Digits<5> class_code;
  Text<15> article_code;
  Filler<10> unused;
  SignedDigits<16> receipt_quantity = 0;
  SignedDigits<15> unit_price = 0;  // zero if not given; for dated batches, out: the batch's price
  SignedDigits<15> receipt_amount = 0;
};
static_assert(sizeof(StockReceiptRecord) == 76);
static_assert(offsetof(StockReceiptRecord, receipt_quantity) == 30);

struct StockIssueRecord {
  Filler<39> unused_1;
  Digits<15> remaining_value;     // out
  Digits<15> average_price;       // out
  Digits<15> issue_amount = 0;    // in and out
  Digits<15> given_amount = 0;    // all zeros if not given
  Digits<13> issue_quantity = 0;  // a batch scan leaves here what no batch covered
  Digits<15> unit_price = 0;      // all zeros if not given
  Filler<60> unused_2;
  Text<8> reference_4;
  HeadingTexts report_heading_texts;  // out
  Filler<32> unused_3;
  Text<3> location_code;
  Filler<417> unused_4;
  Text<15> reference_1;
  Text<10> reference_2;
  Filler<25> unused_5;
  Digits<6> document_number = 0;  // all zeros to take the next from the counter
  Text<30> reference_3;
};
static_assert(sizeof(StockIssueRecord) == 821);
static_assert(offsetof(StockIssueRecord, issue_quantity) == 99);
static_assert(offsetof(StockIssueRecord, reference_4) == 187);
static_assert(offsetof(StockIssueRecord, location_code) == 315);
static_assert(offsetof(StockIssueRecord, reference_1) == 735);
static_assert(offsetof(StockIssueRecord, document_number) == 785);

// Why an issue is refused: the numbers of the suite's messages.
enum class Refusal {
  kStockLocked = 3840,
  kNoQuantity = 3843,
  kNoSuchBatch = 3844,
  kNoPriceOrAmount = 3846,
  kStockQuantityTooSmall = 3847,
  kStockValueTooSmall = 3848,
  kBatchQuantityTooSmall = 3849,
  kBatchAmountTooSmall = 3850,
};

// A kind of movement, and how it is booked.
struct MovementTypeRecord {
  Text<4> entity_code;
  Text<3> movement_type_code;
  Filler<25> unused_1;
  Text<2> movement_class;
  Filler<2> unused_2;
  Text<2> movement_subclass;
  Text<1> accounting_switch;  // "2" if the movement makes no accounting entries
  Text<1> debit_credit_indicator;
  Filler<2> unused_3;
  Digits<4> hand_off_code;
  Filler<8> unused_4;
  Text<1> document_series;
  Text<6> entry_code;
};
static_assert(sizeof(MovementTypeRecord) == 61);
static_assert(offsetof(MovementTypeRecord, movement_class) == 32);
static_assert(offsetof(MovementTypeRecord, accounting_switch) == 38);
static_assert(offsetof(MovementTypeRecord, hand_off_code) == 42);
static_assert(offsetof(MovementTypeRecord, document_series) == 54);

// The last document number of one series. The initial values are those of a new counter.
struct DocumentCounterRecord {
  struct Key {
    LocationKey location_key;
    Digits<4> year;
    Text<1> document_series;
  };

  Key key;
  Filler<35> unused;
  Text<1> first_flag = "N";
  Text<1> second_flag;  // "S" on every write
  UnsignedPacked<7> counter = 0;
  UserStamp user_stamp;
  UnsignedPacked<8> time_stamp;
  UnsignedPacked<8> date_stamp;
};
static_assert(sizeof(DocumentCounterRecord) == 73);
static_assert(offsetof(DocumentCounterRecord, counter) == 49);

struct AccountRecord {
  struct Key {
    Text<4> entity_code;
    Account account;
  };

  Key key;
  Filler<50> unused_1;
  Text<3> account_code = "000";
  Filler<126> unused_2;
};
static_assert(sizeof(AccountRecord) == 213);
static_assert(offsetof(AccountRecord, account_code) == 84);

// One side of an accounting entry.
struct AccountingEntryRecord {
  Text<4> entity_code;
  Text<3> account_code;
  Text<3> location_code;
  Text<3> location_accounting_code;
  Text<6> entry_code;
  Date process_date;
  Text<1> document_series;
  Digits<6> document_number;
  Account account;
  Digits<4> zeros_1 = 0;
  Text<1> debit_credit_indicator;
  Text<25> short_description;
  Filler<10> unused_1;
  SignedPacked<15> movement_amount;
  UnsignedPacked<15> zero_amount = 0;
  Text<31> zeros_2 = Text<31>::Filled('0');
  Filler<20> unused_2;
  Digits<10> zeros_3 = 0;
  UnsignedPacked<8> user_code;
  Digits<17> zeros_4 = 0;
  Filler<23> unused_3;
  Digits<9> zeros_5 = 0;
  Text<3> movement_type_code;
  Filler<150> unused_4;
  UnsignedPacked<8> secondary_user_code;
  UnsignedPacked<8> time_stamp;
  Text<1> mark = "1";
  UnsignedPacked<8> date_stamp;
};
static_assert(sizeof(AccountingEntryRecord) == 404);
static_assert(offsetof(AccountingEntryRecord, account) == 34);
static_assert(offsetof(AccountingEntryRecord, movement_amount) == 104);
static_assert(offsetof(AccountingEntryRecord, unused_2) == 151);
static_assert(offsetof(AccountingEntryRecord, user_code) == 181);
static_assert(offsetof(AccountingEntryRecord, movement_type_code) == 235);
static_assert(offsetof(AccountingEntryRecord, secondary_user_code) == 388);

}  // namespace zolk
