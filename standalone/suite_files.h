#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "records/record_manager.h"
#include "standalone/record_file.h"
#include "standalone/store.h"

namespace zolk::standalone {

// The record file that `id` stands for: C:\DATOS\<id>.DAT.
std::string DataFileName(std::string_view id);

inline constexpr std::string_view kJournalId = "INTEGRA1";

// A file that one of the suite's routines keeps open from its first use on.
class SuiteFile {
 public:
  SuiteFile(Store& store, std::string_view id) : store_(store), name_(DataFileName(id)) {}

  // Get equal, insert or update, by key 0. Only a read that succeeds writes to `record`.
  template <Layout Record>
  Status Perform(Operation operation, Record& record) {
    return Perform(operation, reinterpret_cast<char*>(&record), sizeof(record));
  }

 private:
  Status Perform(Operation operation, char* record, std::size_t size);

  Store& store_;
  const std::string name_;
  std::optional<RecordFile> file_;
};

struct SuiteFiles {
  // Gives a new installation the files that the module expects of the suite.
  static void Furnish(Store& store);

  explicit SuiteFiles(Store& store);

  SuiteFile accounts;
  SuiteFile document_counters;
  SuiteFile accounting_entries;
  SuiteFile locations;
};

}  // namespace zolk::standalone
