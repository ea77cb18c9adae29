/*
 * Appends one line of tab-separated text to a log for each record handed over. The constructor
 * opens the file, Append() leaves the line to the stream's buffer, and Flush() hands it on and
 * reports failures. If the opening failed, both do nothing.
 */
#include "standalone/usage_log_file.h"

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "standalone/failure.h"
#include "standalone/text.h"

namespace zolk::standalone {

UsageLogFile::UsageLogFile(const std::filesystem::path& path)
    : file_(std::fopen(path.string().c_str(), "ae"), std::fclose) {
  if (!file_) Say("cannot open " + path.string() + ": " + ErrorText(errno));
}

void UsageLogFile::Append(const UsageLogRecord& record) {
  if (!file_) return;
  Text<sizeof(record)> line;
  std::size_t end = 0;
  for (const std::string_view field :
       {record.start_date.view(), record.start_time.view(), record.end_date.view(),
        record.end_time.view(), record.program_text.view(), record.origin_id.view(),
        record.entity_code.view(), record.run_mode.view(), record.user_code.view(),
        record.secondary_user_code.view(), record.insert_count.view(), record.update_count.view(),
        record.delete_count.view(), record.option_title.view()}) {
    const std::size_t start = end;
    end = line.Put(start, WithoutTrailingSpaces(field));
    // The blanking comes before the tab is added, so that no control character from the field can
    // pass for a separator.
    BlankControls({line.data() + start, line.data() + end});
    line[end++] = '\t';
  }
  line[end - 1] = '\n';
  std::fwrite(line.data(), 1, end, file_.get());
}

void UsageLogFile::Flush() {
  if (!file_) return;
  // ferror() also tells of an earlier fwrite(), whose result is not looked at.
  if (std::fflush(file_.get()) != 0 || std::ferror(file_.get()) != 0) {
    Say("cannot write the usage log: " + ErrorText(errno));
    std::clearerr(file_.get());
  }
}

}  // namespace zolk::standalone
