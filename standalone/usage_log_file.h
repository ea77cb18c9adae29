#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "records/suite_records.h"

namespace zolk::standalone {

// The installation's usage log: a line for each call, with tabs between its fields. It is no part
// of a transaction, and a log that cannot be written stops nothing.
class UsageLogFile {
 public:
  explicit UsageLogFile(const std::filesystem::path& path);

  void Append(const UsageLogRecord& record);

  // Call it before giving up the turn, so that the lines of two processes do not mix.
  void Flush();

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace zolk::standalone
