// What every file-access program does: one record-manager operation a call, on a file that it finds
// through the program catalogue, creates if need be, and keeps open between calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "records/record_manager.h"
#include "suite/program_catalogue.h"

namespace zolk {

// A program of revision B releases the creation routine once that has made its file. It also writes
// the status of every open to its caller's parameter, where the operation's own then replaces it.
enum class Revision { kA, kB };

struct FieldSpan {
  std::size_t offset;
  std::size_t length;
};

// All that tells one file-access program from another.
struct FileAccessProfile {
  const char* program_id;
  const char* name_text = program_id;  // as the usage log spells it
  Revision revision;
  std::size_t record_length;
  std::span<const KeyDefinition> keys;
  bool handles_conflicts_on_every_path = false;  // key path 0 always does
  std::span<const FieldSpan> cleaned_texts;      // before an insert or an update
  bool cleans_before_delete = false;
  const char* creation_routine = "ZOLKR01";
};

// What a file-access program keeps between calls.
struct FileAccessStorage {
  std::optional<OpenMode> open_mode;  // empty while the file is not open
  CatalogueFile file;
  PositionBlock position_block;
  Binary16 data_length;
  SignedBinary16 key_number;                    // of the last operation
  std::optional<Text<kMaxKeyLength>> held_key;  // the stored key 0 of the current record, if known
};

// The caller's parameters, in their order.
struct FileAccessParameters {
  void* area;
  void* operation;
  void* record;
  std::array<void*, 4> key_buffers;  // of key paths 1 to 4; null where the program has none
  void* status;
  void* key_number;
  void* open_mode;
};

// Serves one call and returns the program's return code.
std::int32_t RunFileAccess(const FileAccessProfile& profile, FileAccessStorage& storage,
                           const FileAccessParameters& parameters);

}  // namespace zolk
