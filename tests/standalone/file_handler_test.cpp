/*
 * Drives the file handler EXTFH through a control block and checks the status of the operations.
 * WriteFile does an open, the writes and a close in one go, and keeps what went to standard error
 * in said_. The tests cover text files in folders, names that point outside the installation, and
 * indexed files.
 */
#include "records/file_handler.h"

#include "tests/support/installation.h"

namespace zolk::test {
namespace {

using file_handler::kOpenInputOutput;
using file_handler::kOpenOutput;

class FileHandler : public InstallationTest {
 protected:
  // Opens, writes the records and closes. Returns the statuses, and keeps what was said.
  std::string WriteFile(std::string_view name, std::uint8_t organisation,
                        file_handler::OperationCode open, std::initializer_list<Text<6>> records) {
    // Padded to the 200 bytes that name_length announces. The block only points to the name and to
    // record, so both must last until the close.
    const Text<200> padded(name);
    Text<6> record;
    zolk_file_control_block block{.organisation = organisation,
                                  .name_length = 200,
                                  .record_length = 6,
                                  .key_position = 2,
                                  .key_length = 1,
                                  .name = padded.view().data(),
                                  .record = &record};
    std::string statuses;
    const auto perform = [&](file_handler::OperationCode operation) {
      Call("EXTFH", {&operation, &block});
      // Adds two status characters and a space per operation, so an open, one write and a close
      // give three groups.
      statuses.append(block.status, 2) += ' ';
    };
    testing::internal::CaptureStderr();
    perform(open);
    for (const Text<6>& next : records) {
      record = next;
      perform(file_handler::kWrite);
    }
    perform(file_handler::kClose);
    said_ = testing::internal::GetCapturedStderr();
    return statuses;
  }

  std::string said_;
};

TEST_F(FileHandler, WritesATextFileBelowTheInstallation) {
  Text<200> folder = "C:\\A B\\C";
  EXPECT_EQ(Call("CBL_CREATE_DIR", {&folder}), 0);
  WriteFile("C:\\A B\\C\\my file", file_handler::kLineSequential, kOpenOutput, {"old"});
  EXPECT_EQ(WriteFile("C:\\A B\\C\\my file", file_handler::kLineSequential, kOpenOutput,
                      {" a b", "", "c\nd"}),
            "00 00 00 00 00 ");
  // The drive becomes a folder, trailing spaces are dropped, an empty record is an empty line, and
  // a line feed within a record turns into a space.
  EXPECT_EQ(Contents(folder_ / "C/A B/C/my file"), " a b\n\nc d\n");
}

TEST_F(FileHandler, NoNameReachesOutsideAndAFailedOpenIsHarmless) {
  for (const char* name : {"C:\\..\\..\\out", "../../out", "C:\\..\\zolk.db", ".:\\zolk.db", ""}) {
    Text<200> folder{std::string_view(name)};
    EXPECT_NE(Call("CBL_CREATE_DIR", {&folder}), 0) << name;
    // The open fails with 30, and the write and the close that follow it are turned away with 48.
    EXPECT_EQ(WriteFile(name, file_handler::kLineSequential, kOpenOutput, {"x"}), "30 48 48 ");
    EXPECT_THAT(said_, HasSubstr("cannot open"));
  }
  WriteFile((scratch_ / "out").string(), file_handler::kLineSequential, kOpenOutput, {"x"});
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "out"));
}

TEST_F(FileHandler, AnIndexedFileIsARecordFile) {
  EXPECT_EQ(WriteFile("W", file_handler::kIndexed, kOpenInputOutput, {"1b", "2a"}), "00 00 00 00 ");
  // The key is the second byte, so 3b collides with the stored 1b and gets 22, while 4c still goes
  // in. The case of the name does not matter.
  EXPECT_EQ(WriteFile("w", file_handler::kIndexed, kOpenInputOutput, {"3b", "4c"}), "00 22 00 00 ");
  EXPECT_EQ(said_, "");
  EXPECT_THAT(ReadBytes("W"), ElementsAre("2a    ", "1b    ", "4c    "));
  // Opening for output empties the file, so only the new record is left.
  EXPECT_EQ(WriteFile("W", file_handler::kIndexed, kOpenOutput, {"5b"}), "00 00 00 ");
  EXPECT_THAT(ReadBytes("W"), ElementsAre("5b    "));
  EXPECT_EQ(WriteFile(DataFile("ZOLKA34"), file_handler::kIndexed, kOpenInputOutput, {"x"}),
            "30 48 48 ");
}

}  // namespace
}  // namespace zolk::test
