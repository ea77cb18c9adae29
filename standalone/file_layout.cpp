/*
 * Turns the bytes of a file description into a record length and a list of keys, and builds such
 * bytes from key definitions. Parse takes a header and then the segments of each key from a view
 * that shrinks as it is read. Positions count from 1 in the bytes and from 0 in the parsed
 * segments.
 */
#include "standalone/file_layout.h"

#include <cstdint>
#include <cstring>

namespace zolk::standalone {
namespace {

// Takes a T off the front of `bytes`, if they are enough for one.
template <Layout T>
bool Take(std::string_view& bytes, T& item) {
  if (bytes.size() < sizeof(T)) return false;
  std::memcpy(&item, bytes.data(), sizeof(T));
  bytes.remove_prefix(sizeof(T));
  return true;
}

}  // namespace

std::string FileLayout::Key::ValueIn(std::string_view record) const {
  std::string value;
  value.reserve(length);
  for (const Segment& segment : segments) value += record.substr(segment.offset, segment.length);
  return value;
}

Status FileLayout::Parse(std::string_view spec) {
  FileCreationSpec::Header header;
  if (!Take(spec, header)) return Status::kBadDataLength;
  record_length = header.record_length.value();
  keys.assign(header.key_count.value(), {});

  for (Key& key : keys) {
    FileCreationSpec::Segment segment;
    do {
      if (!Take(spec, segment)) return Status::kBadDataLength;
      // A key runs on while its segments carry the segmented flag, so the header counts keys, not
      // segments.
      const std::size_t position = segment.position.value();
      const std::size_t length = segment.length.value();
      key.length += length;
      // Position 0 is refused first, so position - 1 cannot wrap. In a record of 10 bytes,
      // position 8 with length 3 fits (7 + 3 = 10), and length 4 does not.
      if (position == 0 || length == 0 || position - 1 + length > record_length ||
          key.length > kMaxKeyLength) {
        return Status::kInvalidKeys;
      }
      key.segments.push_back({position - 1, length});
      // One segment with this flag makes the whole key non-unique.
      if ((segment.flags.value() & FileCreationSpec::kDuplicatesFlag) != 0) key.unique = false;
    } while ((segment.flags.value() & FileCreationSpec::kSegmentedFlag) != 0);
  }
  return keys.empty() ? Status::kInvalidKeys : Status::kSuccess;
}

std::string MakeSpec(std::size_t record_length, std::span<const KeyDefinition> keys) {
  FileCreationSpec spec;
  const std::size_t length = spec.Describe(static_cast<std::int64_t>(record_length), 0, keys, ' ');
  return std::string(BytesOf(spec).substr(0, length));
}

}  // namespace zolk::standalone
