/*
 * Carries out open, write and close for callers that describe their file in a control block. An
 * open stores the file in a table and leaves its token in the block, by which a later write or
 * close finds it again. Text files are placed in a folder for each drive letter, while indexed
 * files go to the store under the name as given. Each outcome ends up as a two-character status in
 * the block, with a line on standard error if there is a problem to tell.
 */
#include "standalone/file_handler.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <thread>

#include "standalone/failure.h"
#include "standalone/text.h"

namespace zolk::standalone {
namespace {

constexpr Text<2> kDone = "00";
constexpr Text<2> kDuplicateKey = "22";
constexpr Text<2> kFailed = "30";
constexpr Text<2> kNotOpen = "48";

// Only the time, to the hundredth of a second, tells the names of two text copies apart. So a text
// file is not closed, and its caller's turn does not end, sooner than this after its open. That is
// real time, because a host's own clock may stand still.
constexpr std::chrono::milliseconds kTextFileInterval{10};

// The handle carries a number and not an address, so it is looked up in the table and never
// followed.
std::uintptr_t TokenIn(const zolk_file_control_block& block) {
  return reinterpret_cast<std::uintptr_t>(block.handle);
}

std::string_view NameOf(const zolk_file_control_block& block) {
  return block.name == nullptr ? "" : NameIn(block.name, block.name_length);
}

}  // namespace

void FileHandler::Perform(const file_handler::OperationCode& operation,
                          zolk_file_control_block& block) {
  const Outcome outcome = Dispatch(operation, block);
  std::ranges::copy(outcome.status.view(), block.status);
  // A duplicate key comes without a problem text, so the caller learns of it from the status
  // alone.
  if (!outcome.problem.empty()) Say(Printable(NameOf(block)) + ": " + outcome.problem);
}

bool FileHandler::CreateDirectory(std::string_view name) const {
  const std::optional<std::filesystem::path> path = Locate(name);
  std::error_code error;
  if (path) std::filesystem::create_directories(*path, error);
  // A folder that is already there raises no error and counts as created.
  return path && !error;
}

// Empty for a name that tries to climb. Since the first step down is always a drive letter, no name
// can reach the store either.
std::optional<std::filesystem::path> FileHandler::Locate(std::string_view name) const {
  // A name without a drive belongs to C. So "d:\docs\a.txt" becomes D/docs/a.txt below the
  // installation's folder, and "docs\a.txt" becomes C/docs/a.txt.
  char drive = 'C';
  if (name.size() >= 2 && name[1] == ':') {
    drive = UpperCase(name[0]);
    name.remove_prefix(2);
  }
  if (drive < 'A' || drive > 'Z') return std::nullopt;

  std::string rest(name);
  // Must precede the split into steps: with its backslash, "..\a" would pass for one plain file
  // name and escape the test for "..". Dropping the leading slash matters as well, because joining
  // an absolute path would replace the root.
  std::ranges::replace(rest, '\\', '/');
  const std::filesystem::path relative = std::filesystem::path(rest).relative_path();
  if (relative.empty() || std::find(relative.begin(), relative.end(), "..") != relative.end()) {
    return std::nullopt;
  }

  // As far as a caller can tell, every drive is there from the start.
  const std::filesystem::path root = folder_ / std::string(1, drive);
  std::error_code ignored;
  std::filesystem::create_directory(root, ignored);
  return root / relative;
}

FileHandler::Outcome FileHandler::Dispatch(const file_handler::OperationCode& operation,
                                           zolk_file_control_block& block) {
  if (operation == file_handler::kOpenOutput) return Open(block, true);
  if (operation == file_handler::kOpenInputOutput) return Open(block, false);
  const bool writes = operation == file_handler::kWrite;
  if (!writes && operation != file_handler::kClose) return {kFailed, "unknown operation"};

  OpenFile* const file = open_files_.Find(TokenIn(block));
  if (file == nullptr)
    return {kNotOpen, writes ? "cannot write: not open" : "cannot close: not open"};
  return writes ? Write(block, *file) : Close(block, *file);
}

FileHandler::Outcome FileHandler::Open(zolk_file_control_block& block, bool replace) {
  // A block that is opened again first lets go of the file it still refers to.
  open_files_.Remove(TokenIn(block));
  OpenFile file;
  // Stands for any other organisation, and for a text file that is to be added to.
  Outcome outcome{kFailed, "cannot open: not in this mode and organisation"};
  if (block.organisation == file_handler::kIndexed) {
    outcome = OpenIndexed(block, replace, file);
  } else if (block.organisation == file_handler::kLineSequential && replace) {
    outcome = OpenText(NameOf(block), file);
  }
  if (outcome.status == kDone) {
    block.handle = reinterpret_cast<void*>(open_files_.Add(std::move(file)));
  }
  return outcome;
}

FileHandler::Outcome FileHandler::OpenText(std::string_view name, OpenFile& file) const {
  const std::optional<std::filesystem::path> path = Locate(name);
  if (!path) return {kFailed, "cannot open: not a name inside the installation"};
  // Empties a file that exists; the "e" keeps child processes from inheriting it.
  file.text.reset(std::fopen(path->string().c_str(), "we"));
  if (!file.text) return {kFailed, "cannot open: " + ErrorText(errno)};
  return {kDone};
}

FileHandler::Outcome FileHandler::OpenIndexed(const zolk_file_control_block& block, bool replace,
                                              OpenFile& file) {
  const std::string_view name = NameOf(block);
  if (name.empty() || name.size() > FilePath::size()) {
    return {kFailed, "cannot open: the name must have 1 to 42 characters"};
  }
  const KeyDefinition key{Uniqueness::kUnique, {{block.key_position, block.key_length}}};
  const std::string spec = block.key_length == 0 ? "" : MakeSpec(block.record_length, {&key, 1});
  FileLayout layout;
  if (layout.Parse(spec) != Status::kSuccess) return {kFailed, "cannot open: the key is not valid"};

  if (replace || !store_.FindFile(name)) store_.CreateFile(name, spec);
  file.indexed = RecordFile::Open(store_, name, OpenMode::kNormal);
  // An existing file keeps the layout it was created with, so a block that describes another
  // record length or key is turned away here, before the first write.
  if (file.indexed->layout() != layout) return {kFailed, "cannot open: it holds other records"};
  return {kDone};
}

FileHandler::Outcome FileHandler::Write(const zolk_file_control_block& block, OpenFile& file) {
  const std::string_view record(static_cast<const char*>(block.record), block.record_length);
  if (file.text) {
    // A blank record becomes an empty line.
    const std::string line = Printable(WithoutTrailingSpaces(record)) + '\n';
    if (std::fputs(line.c_str(), file.text.get()) < 0) {
      return {kFailed, "cannot write: " + ErrorText(errno)};
    }
    return {kDone};
  }
  // The length comes from the caller's block, which may have changed since the open.
  if (file.indexed->IsStale() || record.size() != file.indexed->layout().record_length) {
    return {kFailed, "cannot write: the file is no longer as it was opened"};
  }
  return {file.indexed->Insert(record) == Status::kSuccess ? kDone : kDuplicateKey};
}

FileHandler::Outcome FileHandler::Close(zolk_file_control_block& block, OpenFile& file) {
  Outcome outcome{kDone};
  // Counted from the open: a file opened 3 ms ago waits another 7, and one older than 10 ms does
  // not wait.
  if (file.text) std::this_thread::sleep_until(file.opened + kTextFileInterval);
  // Buffered lines may fail to reach the disk only now, so the result counts. Releasing the
  // pointer first prevents a second close when the entry is destroyed.
  if (file.text && std::fclose(file.text.release()) != 0) {
    outcome = {kFailed, "cannot close: " + ErrorText(errno)};
  }
  // Ends the life of `file`, which must not be used below.
  open_files_.Remove(TokenIn(block));
  block.handle = nullptr;
  return outcome;
}

}  // namespace zolk::standalone
