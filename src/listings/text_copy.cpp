#include "listings/text_copy.h"

#include <cstddef>

#include "suite/runtime.h"

namespace zolk {
namespace {

// The title is free text, and must not be able to steer the file into another folder.
Text<61> WithoutPathCharacters(Text<61> title) {
  for (char& c : title) {
    if (c == '\\' || c == '/' || c == ':' || IsControl(c)) c = '_';
  }
  return title;
}

// Joins the words of the name, as far as its 66th character. A one-letter word keeps the space
// before it.
void JoinWords(TextCopyName& name) {
  for (std::size_t i = 0; i < 66; ++i) {
    const bool before_word = name[i] == ' ' && name[i + 1] != ' ' && name[i + 2] != ' ';
    if (before_word || name[i] == '.' || name[i] == '/') name[i] = '_';
  }
}

Text<23> Suffix(const Moment& now) {
  const Text gap("_");
  return Join(gap, now.date.day(), gap, now.date.month(), gap, now.date.year(), gap,
              now.time.hour(), gap, now.time.minute(), gap, now.time.second(), gap,
              now.time.hundredths());
}

}  // namespace

void TextCopy::SetUpTextCopy() {
  if (!IsWanted()) return;
  const auto folder = Join(area_.suite_drive, Text(":\\TOLV\\TEXTOS\\"), area_.user_code);
  name_ = TextCopyName(folder.view());
  Call("CBL_CREATE_DIR", {&name_});

  const Text<61> title = WithoutPathCharacters(area_.option_title.Slice<61>());
  name_ = TextCopyName(Join(folder, Text("\\"), title).view());
  JoinWords(name_);
  name_.Put(name_.view().find("   "), Suffix(Now()).view());
  file_.OpenText(name_);
}

void TextCopy::Write(std::string_view line) {
  if (IsWanted()) file_.Write(Text<500>(line));
}

void TextCopy::Close() {
  if (IsWanted() && !name_.IsBlank()) file_.Close();
}

}  // namespace zolk
