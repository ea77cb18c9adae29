// Records that the module keeps for the suite. It knows their keys and the texts that it cleans.
#pragma once

#include <cstddef>

#include "records/fields.h"

namespace zolk {

struct FileA04Record {
  Text<32> key;
  Text<50> text_1;
  Text<50> text_2;
  Text<50> text_3;
  Text<40> text_4;
  Text<40> text_5;
  Text<50> text_6;
  Text<50> text_7;
  Text<50> text_8;
  Filler<29> unused;
};
static_assert(sizeof(FileA04Record) == 441);
static_assert(offsetof(FileA04Record, text_6) == 262);

struct FileA16Record {
  struct Key {
    Text<4> entity_code;
    Text<28> code;
    Text<20> field;
    Text<35> text;
  };

  Key key;
  Filler<21> unused;
};
static_assert(sizeof(FileA16Record) == 108);
static_assert(offsetof(FileA16Record::Key, text) == 52);

template <std::size_t kKeyLength, std::size_t kRecordLength>
struct OpaqueRecord {
  Text<kKeyLength> key;
  Filler<kRecordLength - kKeyLength> unused;
};

using FileA32Record = OpaqueRecord<24, 79>;
using FileA35Record = OpaqueRecord<4, 40>;
using FileA96Record = OpaqueRecord<7, 49>;
using FileA99Record = OpaqueRecord<19, 129>;

}  // namespace zolk
