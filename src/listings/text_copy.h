#pragma once

#include <string_view>

#include "records/common_area.h"
#include "records/listing_records.h"
#include "suite/output_file.h"

namespace zolk {

// A report as a text file in its user's folder. It does nothing if the area suppresses text copies.
class TextCopy {
 public:
  explicit TextCopy(const CommonArea& area) : area_(area) {}

  void SetUpTextCopy();
  void Write(std::string_view line);
  void Close();

  // Blank if there is no copy.
  const TextCopyName& name() const { return name_; }

 private:
  bool IsWanted() const { return area_.text_copy_switch != "N"; }

  const CommonArea& area_;
  TextCopyName name_;
  OutputFile<Text<500>> file_;
};

}  // namespace zolk
