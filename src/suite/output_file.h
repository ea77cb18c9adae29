#pragma once

#include <cstdint>

#include "records/fields.h"
#include "records/file_handler.h"
#include "suite/runtime.h"

namespace zolk {

// A file written through the run-time's file handler. No status is looked at: a file that cannot be
// opened swallows what is written to it, and so does an indexed file with a key that it already
// has.
template <Layout Record>
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Replaces the file. The handler refers to `name` until the close.
  template <std::size_t N>
  void OpenText(const Text<N>& name) {
    block_ = {.organisation = file_handler::kLineSequential,
              .access = file_handler::kSequentialAccess};
    Open(file_handler::kOpenOutput, name.view());
  }

  // Adds to the file, whose key is the `key` at the start of the record.
  template <std::size_t N>
  void OpenIndexed(const Text<N>& name) {
    block_ = {.organisation = file_handler::kIndexed,
              .access = file_handler::kDynamicAccess,
              .key_position = 1,
              .key_length = sizeof(record_.key)};
    Open(file_handler::kOpenInputOutput, name.view());
  }

  void Write(const Record& record) {
    record_ = record;
    Perform(file_handler::kWrite);
  }

  void Close() { Perform(file_handler::kClose); }

 private:
  void Open(file_handler::OperationCode operation, std::string_view name) {
    block_.name = name.data();
    block_.name_length = static_cast<std::uint16_t>(name.size());
    block_.record = &record_;
    block_.record_length = sizeof(Record);
    Perform(operation);
  }

  void Perform(file_handler::OperationCode operation) { Call("EXTFH", {&operation, &block_}); }

  zolk_file_control_block block_{};
  Record record_;
};

}  // namespace zolk
