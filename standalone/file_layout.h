#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_manager.h"

namespace zolk::standalone {

// The record length and the keys of a record file.
struct FileLayout {
  struct Segment {
    std::size_t offset;
    std::size_t length;
    bool operator==(const Segment&) const = default;
  };

  struct Key {
    std::vector<Segment> segments;
    std::size_t length = 0;
    bool unique = true;

    std::string ValueIn(std::string_view record) const;
    bool operator==(const Key&) const = default;
  };

  // Reads the bytes of a FileCreationSpec, and returns what is wrong with them, if anything.
  Status Parse(std::string_view spec);

  bool operator==(const FileLayout&) const = default;

  std::size_t record_length = 0;
  std::vector<Key> keys;
};

// The bytes of a FileCreationSpec, for the files that the run-time creates itself.
std::string MakeSpec(std::size_t record_length, std::span<const KeyDefinition> keys);

}  // namespace zolk::standalone
