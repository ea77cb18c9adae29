/*
 * Maps the suite's parameter block of 250542 bytes, so that programs can read and write it in
 * place by field name. The fields are built from bytes and need no alignment, which lets them
 * follow one another without padding, and fillers span the stretches that the module does not
 * read. The assertions at the end pin the total size and the offsets of named fields, so a shifted
 * layout stops the build. Through this block a posting finds its process date and user, and tells
 * which program is running.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "records/fields.h"
#include "records/record_manager.h"

namespace zolk {

// Two texts of 44 characters take 88 bytes: from offset 216 they reach 304, and the filler of 74
// behind them leads to `option_title` at 378.
struct HeadingTexts {
  Text<44> first;
  Text<44> second;
};

// Who wrote a record.
struct UserStamp {
  // Eight packed digits and a sign take 8 / 2 + 1 = 5 bytes, so a stamp is 10 bytes long, against
  // 16 for the two display fields in the area.
  UnsignedPacked<8> user_code;
  UnsignedPacked<8> secondary_user_code;
};

// The suite's parameter block, and the first parameter of every program. The suite fills it and
// keeps it for the whole run; the module hands on the area it was given, never a copy.
struct CommonArea {
  Filler<5> unused_1;
  Digits<6> saved_op_code;
  Filler<13> unused_2;
  Text<4> entity_code;
  Filler<70> unused_3;
  // Postings date their movements and entries by this field and take the counter's year from it,
  // while their stamps use the clock.
  Date process_date;
  Filler<16> unused_4;
  Text<1> run_mode;  // "1" for real, "2" for practice
  Filler<42> unused_5;
  Digits<8> user_code;
  Filler<8> unused_6;
  Digits<8> secondary_user_code;
  Filler<27> unused_7;
  HeadingTexts report_heading_texts;
  Filler<74> unused_8;
  Text<100> option_title;
  Text<4> option_code;
  Filler<117> unused_9;
  Text<50> journal_module_flags;
  Filler<30> unused_10;
  Text<80> journal_module_switch;
  Filler<240> unused_11;
  Text<80> running_process;
  Filler<259> unused_12;
  Text<1> suite_drive;
  Filler<1> unused_13;
  Text<4> print_code;
  Digits<4> lines_per_page;
  Text<4> normal_print_code;
  Digits<4> normal_lines_per_page;
  Text<4> wide_print_code;
  Digits<4> wide_lines_per_page;
  Digits<4> normal_max_width;
  Filler<530> unused_14;
  // A posting writes its program id here at its start and again after each entry it hands off,
  // because the accounting programs put their own names here.
  Text<35> running_program_name;
  Filler<126> unused_15;
  // Stands at the odd offset 2059. A plain 16-bit integer would bring in padding and move what
  // follows; Binary16 is made of bytes and does not.
  Binary16 record_manager_number;
  Text<15> record_manager_text;
  Text<1> journal_switch;  // "1" journals every change, "2" none at all
  Filler<27> unused_16;
  Digits<9> message_number;
  Filler<9> unused_17;
  Text<1> companion_amount_switch;  // only "0" lets an average-price issue lower the stock
  FileName journal_file_name;
  SignedBinary16 journal_key_number;
  Binary16 journal_data_length;
  PositionBlock journal_position_block;
  Text<28> spool_notice_text;
  Filler<470> unused_18;
  Binary16 toupper_length;
  Binary<std::uint8_t> toupper_result;
  Filler<81> unused_19;
  Text<1> stop_after_report;  // "S" while reporting an error that ends the run
  // Nearly the whole area lies in this filler. A default-constructed CommonArea fills it with
  // spaces, about a quarter of a megabyte, which is a lot for a local variable.
  Filler<246184> unused_20;
  Text<1> text_copy_switch;  // "N" suppresses the text copy of a listing
  Text<9> file_owner_name;
  Filler<1383> unused_21;
  Text<18> origin_id;
  Text<1> delegate_file_creation;  // "S" offers each file creation to the suite first
  Digits<5> saved_caller_op;
  Digits<4> saved_caller_key_number;
  // A negative value shows in the last character: -1 is stored as "00q".
  SignedDigits<3> saved_caller_open_mode;
  Text<52> lookup_caller_name;

  // Converts display digits to packed ones: "00000042" becomes the bytes 00 00 00 04 2F.
  // Characters that are not digits count as 0, so a blank code yields user 0.
  UserStamp user_stamp() const { return {user_code.value(), secondary_user_code.value()}; }
};
// A field carved out of a filler must shorten that filler by its own width to keep this total.
static_assert(sizeof(CommonArea) == 250542);
// The total alone would miss two changes that cancel out, such as one filler growing by the bytes
// another loses. The offsets catch a named field that moved in between.
static_assert(offsetof(CommonArea, saved_op_code) == 5);
static_assert(offsetof(CommonArea, entity_code) == 24);
static_assert(offsetof(CommonArea, process_date) == 98);
static_assert(offsetof(CommonArea, run_mode) == 122);
static_assert(offsetof(CommonArea, user_code) == 165);
static_assert(offsetof(CommonArea, secondary_user_code) == 181);
static_assert(offsetof(CommonArea, report_heading_texts) == 216);
static_assert(offsetof(CommonArea, option_title) == 378);
static_assert(offsetof(CommonArea, option_code) == 478);
static_assert(offsetof(CommonArea, journal_module_flags) == 599);
static_assert(offsetof(CommonArea, journal_module_switch) == 679);
static_assert(offsetof(CommonArea, running_process) == 999);
static_assert(offsetof(CommonArea, suite_drive) == 1338);
static_assert(offsetof(CommonArea, print_code) == 1340);
static_assert(offsetof(CommonArea, lines_per_page) == 1344);
static_assert(offsetof(CommonArea, normal_print_code) == 1348);
static_assert(offsetof(CommonArea, normal_lines_per_page) == 1352);
static_assert(offsetof(CommonArea, wide_print_code) == 1356);
static_assert(offsetof(CommonArea, wide_lines_per_page) == 1360);
static_assert(offsetof(CommonArea, normal_max_width) == 1364);
static_assert(offsetof(CommonArea, running_program_name) == 1898);
static_assert(offsetof(CommonArea, record_manager_number) == 2059);
static_assert(offsetof(CommonArea, record_manager_text) == 2061);
static_assert(offsetof(CommonArea, journal_switch) == 2076);
static_assert(offsetof(CommonArea, message_number) == 2104);
static_assert(offsetof(CommonArea, companion_amount_switch) == 2122);
static_assert(offsetof(CommonArea, journal_file_name) == 2123);
static_assert(offsetof(CommonArea, journal_key_number) == 2167);
static_assert(offsetof(CommonArea, journal_data_length) == 2169);
static_assert(offsetof(CommonArea, journal_position_block) == 2171);
static_assert(offsetof(CommonArea, spool_notice_text) == 2299);
static_assert(offsetof(CommonArea, toupper_length) == 2797);
static_assert(offsetof(CommonArea, toupper_result) == 2799);
static_assert(offsetof(CommonArea, stop_after_report) == 2881);
// Checks the long filler: `stop_after_report` ends at 2882, and 2882 + 246184 = 249066.
static_assert(offsetof(CommonArea, text_copy_switch) == 249066);
static_assert(offsetof(CommonArea, file_owner_name) == 249067);
static_assert(offsetof(CommonArea, origin_id) == 250459);
static_assert(offsetof(CommonArea, delegate_file_creation) == 250477);
static_assert(offsetof(CommonArea, saved_caller_op) == 250478);
static_assert(offsetof(CommonArea, saved_caller_key_number) == 250483);
static_assert(offsetof(CommonArea, saved_caller_open_mode) == 250487);
// The last field closes the block: 250490 + 52 = 250542, the size asserted above.
static_assert(offsetof(CommonArea, lookup_caller_name) == 250490);

}  // namespace zolk
