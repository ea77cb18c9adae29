// A fresh installation for every test, and the means to watch and disturb what runs on it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fileaccess/client.h"
#include "records/suite_records.h"
#include "zolk/standalone.h"
#include "zolk/zolk.h"

namespace zolk {

template <std::size_t N>
std::ostream& operator<<(std::ostream& out, const Text<N>& text) {
  return out << testing::PrintToString(text.view());
}
inline std::ostream& operator<<(std::ostream& out, Status status) { return out << Code(status); }

namespace test {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using enum Operation;

// "01 2F" as two bytes.
std::string Hex(std::string_view digits);
std::string Padded(std::string_view text, std::size_t length);
std::string Spaces(std::size_t count);
std::string DataFile(std::string_view id);
std::string Contents(const std::filesystem::path& path);

// A position block of a test's own, straight on the record manager.
struct RawFile {
  Status Create(std::string_view name, std::size_t record_length,
                std::span<const KeyDefinition> keys);
  Status Open(std::string_view name, OpenMode mode = OpenMode::kNormal);

  // The data length is the size of `data`. Without a `key`, the data buffer serves as that too.
  Status Perform(Operation operation, std::string& data, void* key = nullptr, int key_number = 0);

  PositionBlock position_block;
  Binary16 data_length;  // as the last operation left it
};

// The records of a file in the order of key 0, or of their insertion. None if there is no file.
enum class Order { kByKey, kAsInserted };
std::vector<std::string> ReadBytes(std::string_view name, Order order = Order::kByKey);

template <Layout Record>
std::vector<Record> Read(std::string_view name, Order order = Order::kByKey) {
  std::vector<Record> records;
  for (const std::string& bytes : ReadBytes(name, order)) {
    EXPECT_EQ(bytes.size(), sizeof(Record));
    std::memcpy(&records.emplace_back(), bytes.data(), sizeof(Record));
  }
  return records;
}

class InstallationTest : public testing::Test {
 protected:
  using Arguments = std::span<void* const>;
  using Next = std::function<std::int32_t()>;
  using Wrapper = std::function<std::int32_t(Arguments, const Next&)>;

  InstallationTest();
  ~InstallationTest() override;

  // A new run, without the wrappers of the last. It collects `reports_` and `messages_`.
  void Restart();

  // Stops the run, and forks a child that starts one of its own, with no wrappers at all.
  pid_t Spawn(const std::function<void()>& body);

  struct Outcome {
    int exit_code;  // -1 if it was killed
    std::string standard_error;
  };
  Outcome Await(pid_t child);

  // Spawns, awaits and restarts.
  Outcome InChild(const std::function<void()>& body);

  void Wrap(const char* name, Wrapper wrapper);

  // Lets `look` see the arguments of every call, before the routine does.
  void Watch(const char* name, const std::function<void(Arguments)>& look);

  // Notes the calls of these routines in `calls_`, with its operation where a routine has one.
  void Trace(std::initializer_list<const char*> names);
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

  // The next calls of `operation` are answered with `statuses`, where kSuccess lets one through.
  // `routine` is "_BTRV" or a file-access program.
  void Script(const char* routine, Operation operation, const std::vector<Status>& statuses);

  // Has the program catalogue's entry for `id` changed on its way to the module.
  void EditCatalogue(const ProgramId& id, const std::function<void(ProgramCatalogueRecord&)>& edit);

  // 26 December 2026, 09:07:01.02, with 5 March 2026 as the process date.
  void FixClock();

  // Whether `name` has been released since this was last asked.
  static bool WasReleased(const char* name);

  template <typename File, typename Record>
  void Put(const Record& record) {
    File file(caller_, OpenMode::kNormal);
    file.record() = record;
    ASSERT_EQ(file.Insert(), Status::kSuccess);
  }

  const std::filesystem::path scratch_;
  const std::filesystem::path folder_ = scratch_ / "installation";
  const std::unique_ptr<CommonArea> area_storage_ = std::make_unique<CommonArea>();
  CommonArea& area_ = *area_storage_;
  RequestItems items_;
  const Caller caller_{area_, items_.AsRequest()};

  std::vector<std::string> reports_;  // "name operation status"
  std::vector<std::int64_t> messages_;
  std::vector<std::string> calls_;

 private:
  struct Wrapping {
    Wrapper wrapper;
    zolk_routine inner;
  };
  std::list<Wrapping> wrappings_;
};

}  // namespace test
}  // namespace zolk
