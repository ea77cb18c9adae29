#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "records/file_handler.h"
#include "standalone/handle_table.h"
#include "standalone/record_file.h"
#include "zolk/runtime.h"

namespace zolk::standalone {

// EXTFH and CBL_CREATE_DIR. A line-sequential file is a text file below the installation's folder,
// where each drive is a folder of its own: C:\A\B is C/A/B. An indexed file is a record file.
//
// The programs look at no status, so every failure but a duplicate key is said on standard error.
class FileHandler {
 public:
  FileHandler(std::filesystem::path folder, Store& store)
      : folder_(std::move(folder)), store_(store) {}

  void Perform(const file_handler::OperationCode& operation, zolk_file_control_block& block);

  // Creates the folders above it too. Returns whether the folder is there.
  bool CreateDirectory(std::string_view name) const;

 private:
  struct Outcome {
    Text<2> status;
    std::string problem;  // empty if there is nothing to say
  };

  // Either `text` or `indexed` is set.
  struct OpenFile {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> text{nullptr, std::fclose};
    std::optional<RecordFile> indexed;
    std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
  };

  std::optional<std::filesystem::path> Locate(std::string_view name) const;
  Outcome Dispatch(const file_handler::OperationCode& operation, zolk_file_control_block& block);
  Outcome Open(zolk_file_control_block& block, bool replace);
  Outcome OpenText(std::string_view name, OpenFile& file) const;
  Outcome OpenIndexed(const zolk_file_control_block& block, bool replace, OpenFile& file);
  static Outcome Write(const zolk_file_control_block& block, OpenFile& file);
  Outcome Close(zolk_file_control_block& block, OpenFile& file);

  const std::filesystem::path folder_;
  Store& store_;
  HandleTable<OpenFile> open_files_;
};

}  // namespace zolk::standalone
