// The record manager's vocabulary: its codes, and the layouts that its calls carry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "records/fields.h"

namespace zolk {

// A file-access program hands on whatever code its caller gives, so other values occur too.
enum class Operation : std::uint16_t {
  kOpen = 0,
  kClose = 1,
  kInsert = 2,
  kUpdate = 3,
  kDelete = 4,
  kGetEqual = 5,
  kGetNext = 6,
  kGetGreater = 8,
  kGetGreaterOrEqual = 9,
  kGetLess = 10,
  kGetLessOrEqual = 11,
  kCreate = 14,
  kGetPosition = 22,
  kGetDirect = 23,
  kUnlock = 27,
  kInvalid = 0xFFFF,
};

enum class Status : std::uint16_t {
  kSuccess = 0,
  kInvalidOperation = 1,
  kFileNotOpen = 3,
  kKeyNotFound = 4,
  kDuplicateKey = 5,
  kInvalidKeyNumber = 6,
  kNoCurrentRecord = 8,
  kEndOfFile = 9,
  kInvalidFileName = 11,
  kFileNotFound = 12,
  kBadDataLength = 22,
  kInvalidKeys = 27,
  kInvalidPosition = 43,
  kReadOnly = 46,
  kConflict = 80,
  kLocked = 84,
  kMustReopen = 3006,
  kMalformedNumber = 9001,  // the module's own: a posting was given a number that is none
  kUnreadable = 0xFFFF,     // the module's own: a status parameter holds no status
};

enum class OpenMode : std::int16_t { kNormal = 0, kAccelerated = -1, kReadOnly = -2 };

// The number that stands for an operation, a status or an open mode.
template <typename Enum>
constexpr std::int64_t Code(Enum value) {
  return static_cast<std::int64_t>(value);
}

// The record manager's own state of one open file.
using PositionBlock = Text<128>;

// Where a record lies in its file: the answer of get position, and the question of get direct.
using RecordPosition = Binary32;

using FileName = Text<44>;

// The part of a file name that counts. Some callers pass no more than this.
using FilePath = Text<42>;

inline constexpr std::size_t kMaxKeyLength = 255;

enum class Uniqueness { kUnique, kDuplicates };

// One key of a file. Every key is modifiable.
struct KeyDefinition {
  struct Segment {
    std::uint16_t position;  // 1-based
    std::uint16_t length;
  };

  Uniqueness uniqueness;
  Segment segments[11];  // those not used have no length

  constexpr std::size_t length() const {
    std::size_t total = 0;
    for (const Segment& segment : segments) total += segment.length;
    return total;
  }
};

// The data buffer of a create: a header, then the segments of each key in turn.
struct FileCreationSpec {
  struct Header {
    Binary16 record_length;
    Binary16 page_size;
    Binary16 key_count;
    Filler<4> reserved_1;
    Binary16 file_flags;
    Filler<4> reserved_2;
  };

  struct Segment {
    Binary16 position;
    Binary16 length;
    Binary16 flags;
    Filler<10> reserved;
  };

  static constexpr int kDuplicatesFlag = 1;
  static constexpr int kModifiableFlag = 2;
  static constexpr int kSegmentedFlag = 16;  // another segment of the same key follows
  static constexpr int kBalancedKeysFlag = 32;

  // Fills the buffer, with `reserved` in every reserved byte, and returns the length in use.
  constexpr std::uint16_t Describe(Binary16 record_length, Binary16 page_size,
                                   std::span<const KeyDefinition> keys, char reserved) {
    header = {.record_length = record_length,
              .page_size = page_size,
              .key_count = static_cast<std::int64_t>(keys.size()),
              .reserved_1 = Filler<4>::Filled(reserved),
              .file_flags = kBalancedKeysFlag,
              .reserved_2 = Filler<4>::Filled(reserved)};
    std::size_t count = 0;
    for (const KeyDefinition& key : keys) {
      const int flags =
          kModifiableFlag | (key.uniqueness == Uniqueness::kDuplicates ? kDuplicatesFlag : 0);
      for (const KeyDefinition::Segment& segment : key.segments) {
        if (segment.length == 0) break;
        segments[count++] = {.position = segment.position,
                             .length = segment.length,
                             .flags = flags | kSegmentedFlag,
                             .reserved = Filler<10>::Filled(reserved)};
      }
      segments[count - 1].flags = flags;
    }
    return static_cast<std::uint16_t>(sizeof(Header) + count * sizeof(Segment));
  }

  Header header;
  std::array<Segment, 53> segments;  // as many as the most elaborate of our files has
};
static_assert(sizeof(FileCreationSpec::Header) == 16);
static_assert(sizeof(FileCreationSpec::Segment) == 16);
static_assert(offsetof(FileCreationSpec::Header, file_flags) == 10);

}  // namespace zolk
