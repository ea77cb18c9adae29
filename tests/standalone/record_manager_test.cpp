/*
 * Checks the record manager through RawFile. Random operations are compared with a simple model in
 * memory, and fixed cases cover refusals, shared buffers, damaged data and outdated position
 * blocks. Each test starts with a newly created file of four-byte records, already open in file_.
 * An update or delete works on the current record, so a successful get or insert must come before
 * it. Two tests change the database directly, without the manager.
 */
#include <map>
#include <optional>
#include <random>
#include <set>

#include "standalone/sqlite.h"
#include "tests/support/installation.h"

namespace zolk::test {
namespace {

using enum Status;

// Records of four bytes: key 0 is the first two and unique; key 1 is the fourth, then the third.
constexpr KeyDefinition kKeys[] = {{Uniqueness::kUnique, {{1, 2}}},
                                   {Uniqueness::kDuplicates, {{4, 1}, {3, 1}}}};

std::string KeyOf(const std::string& record, int key) {
  return key == 0 ? record.substr(0, 2) : std::string{record[3], record[2]};
}

class RecordManager : public InstallationTest {
 protected:
  // Creates and opens under different spellings, so the tests also rely on names being matched
  // without regard to case.
  RecordManager() {
    EXPECT_EQ(file_.Create("C:\\A file", 4, kKeys), kSuccess);
    EXPECT_EQ(file_.Open("c:\\a FILE", OpenMode::kAccelerated), kSuccess);
  }

  RawFile file_;
  std::string data_ = "abcd";
};

// The same file, kept in the plainest way.
class Model {
 public:
  // A user's copy of the record last read or stored. An id of 0 means no position, as ids start at
  // 1. If version differs from that of the stored record, someone else has changed it since.
  struct Cursor {
    int id = 0;
    int version = 0;
    std::string data;
    bool deleted = false;
  };

  Status Perform(Cursor& cursor, Operation operation, int key, const std::string& data) {
    if (operation == kInsert) return Store(cursor, ++last_id_, data);
    if (operation != kUpdate && operation != kDelete) return Get(cursor, operation, key, data);
    if (cursor.id == 0 || cursor.deleted) return kNoCurrentRecord;
    // The other user has deleted or updated the record in the meantime. The test with contains
    // comes first because operator[] would add a missing id.
    if (!records_.contains(cursor.id) || records_[cursor.id].version != cursor.version)
      return kConflict;
    if (operation == kUpdate) return Store(cursor, cursor.id, data);
    records_.erase(cursor.id);
    // The id and data stay, so that a get next can go on from where the record was, while a
    // further update or delete is refused.
    cursor.deleted = true;
    return kSuccess;
  }

 private:
  Status Store(Cursor& cursor, int id, const std::string& data) {
    for (const auto& [other, record] : records_) {
      if (other != id && KeyOf(record.data, 0) == KeyOf(data, 0)) return kDuplicateKey;
    }
    // An update raises the version, which makes another cursor on the record out of date. A
    // duplicate key returns before this and leaves the cursor as it was.
    cursor = records_[id] = {id, cursor.version + 1, data};
    return kSuccess;
  }

  Status Get(Cursor& cursor, Operation operation, int key, const std::string& data) {
    const bool next = operation == kGetNext;
    if (next && cursor.id == 0) return kNoCurrentRecord;
    std::set<std::pair<std::string, int>> index;
    for (const auto& [id, record] : records_) index.emplace(KeyOf(record.data, key), id);
    // The index is ordered by key and then id. With id 0 this finds the first entry whose key is
    // equal or greater, since stored ids are at least 1. With the cursor's own id it finds the one
    // after it: {dc, 1} leads to {dc, 2}.
    const auto found =
        index.upper_bound({KeyOf(next ? cursor.data : data, key), next ? cursor.id : 0});
    if (operation == kGetEqual && (found == index.end() || found->first != KeyOf(data, key))) {
      return kKeyNotFound;
    }
    if (found == index.end()) return kEndOfFile;
    cursor = records_[found->second];
    return kSuccess;
  }

  std::map<int, Cursor> records_;
  int last_id_ = 0;
};

TEST_F(RecordManager, AgreesWithAModelOverRandomOperationsOfTwoUsers) {
  constexpr Operation kOperations[] = {kInsert,  kUpdate,  kDelete,           kGetEqual,
                                       kGetNext, kGetNext, kGetGreaterOrEqual};
  // Five bytes make only 25 values per key, so duplicates and hits are frequent. 0x80 and 0xFF
  // show whether bytes are compared as unsigned.
  constexpr char kBytes[] = {'\0', ' ', 'A', '\x80', '\xFF'};
  RawFile files[2] = {file_};
  ASSERT_EQ(files[1].Open("C:\\A file"), kSuccess);
  Model model;
  Model::Cursor cursors[2];
  std::set<Status> seen;
  std::mt19937 random(2);

  zolk_enter("TEST");
  for (int step = 0; step < 20'000; ++step) {
    const std::size_t user = random() % 2;
    const Operation operation = kOperations[random() % std::size(kOperations)];
    const int key = static_cast<int>(random() % 2);
    std::string given(4, ' ');
    for (char& byte : given) byte = kBytes[random() % std::size(kBytes)];

    std::string data = given;
    std::string key_value = KeyOf(given, key);
    const Status expected = model.Perform(cursors[user], operation, key, given);
    ASSERT_EQ(files[user].Perform(operation, data, key_value.data(), key), expected) << step;
    ASSERT_EQ(data, expected == kSuccess && operation != kDelete ? cursors[user].data : given)
        << step;
    ASSERT_EQ(key_value, KeyOf(data, key)) << step;
    seen.insert(expected);
  }
  zolk_leave();
  EXPECT_EQ(seen.size(), 6);
}

TEST_F(RecordManager, AKeyFoundTakenIsFreeInAnotherFileAndOnceAnotherProcessDeletesIt) {
  ASSERT_EQ(file_.Perform(kInsert, data_), kSuccess);
  ASSERT_EQ(file_.Perform(kInsert, data_), kDuplicateKey);
  RawFile other;
  other.Create("OTHER", 4, kKeys);
  other.Open("OTHER");
  EXPECT_EQ(other.Perform(kInsert, data_), kSuccess);

  // Stands for another process: the rows vanish without file_ being told, so the earlier refusal
  // must not be remembered.
  standalone::Database(folder_ / "zolk.db").Execute("DELETE FROM keys; DELETE FROM records");
  EXPECT_EQ(file_.Perform(kInsert, data_), kSuccess);
}

TEST_F(RecordManager, RefusesWithTheseStatuses) {
  std::string too_short = "abc";
  std::string nowhere = Hex("FFFFFF00");
  EXPECT_EQ(file_.Perform(Operation{12}, data_), kInvalidOperation);
  EXPECT_EQ(file_.Perform(kGetPosition, data_), kNoCurrentRecord);
  EXPECT_EQ(file_.Perform(kInsert, data_, nullptr, 2), kInvalidKeyNumber);
  EXPECT_EQ(file_.Perform(kGetEqual, data_, nullptr, -1), kInvalidKeyNumber);
  EXPECT_EQ(file_.Perform(kInsert, too_short), kBadDataLength);
  EXPECT_EQ(file_.Perform(kGetDirect, nowhere), kInvalidPosition);
  EXPECT_EQ(file_.Open("C:\\Another"), kFileNotFound);

  // Two bytes from position 4 would end at byte 5 of a four-byte record. The refused create leaves
  // the existing file open and usable.
  constexpr KeyDefinition kOutside[] = {{Uniqueness::kUnique, {{4, 2}}}};
  EXPECT_EQ(file_.Create("C:\\A file", 4, kOutside), kInvalidKeys);
  EXPECT_EQ(file_.Perform(kInsert, data_), kSuccess);

  ASSERT_EQ(file_.Open("C:\\A file", OpenMode::kReadOnly), kSuccess);
  // Gives the update and the delete a current record, so that only the mode can be the reason for
  // their refusal.
  ASSERT_EQ(file_.Perform(kGetEqual, data_), kSuccess);
  for (const Operation change : {kInsert, kUpdate, kDelete}) {
    EXPECT_EQ(file_.Perform(change, data_), kReadOnly);
  }
  EXPECT_THAT(ReadBytes("C:\\A file"), ElementsAre("abcd"));
}

TEST_F(RecordManager, OneBufferServesAsKeyAndDataAndUnlockKeepsThePosition) {
  std::string other = "xycd";
  ASSERT_EQ(file_.Perform(kInsert, data_, nullptr, 1), kSuccess);
  ASSERT_EQ(file_.Perform(kInsert, other), kSuccess);
  // Without a key buffer the key is read from the start of the data, here dc for key 1. The record
  // then overwrites four bytes and leaves the last two dots.
  std::string buffer = "dc....";
  ASSERT_EQ(file_.Perform(kGetEqual, buffer, nullptr, 1), kSuccess);
  EXPECT_EQ(buffer, "abcd..");
  EXPECT_EQ(file_.data_length.value(), 4);
  EXPECT_EQ(file_.Perform(kUnlock, buffer), kSuccess);
  EXPECT_EQ(file_.Perform(kGetNext, buffer, nullptr, 1), kSuccess);
  EXPECT_EQ(buffer, "xycd..");
}

TEST_F(RecordManager, ARecordThatContradictsItsKeyEndsTheRun) {
  ASSERT_EQ(file_.Perform(kInsert, data_), kSuccess);
  zolk_stop();
  // The data now begins with A while the stored key still says ab.
  standalone::Database(folder_ / "zolk.db")
      .Execute("UPDATE records SET data = CAST('Abcd' AS BLOB)");
  const Outcome outcome = InChild([] { ReadBytes("C:\\A file"); });
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_THAT(outcome.standard_error, HasSubstr("damaged"));
}

TEST_F(RecordManager, ABlockThatIsNotOpenIsNeverTrusted) {
  // Takes the block by value, so a try does not alter file_ itself.
  const auto answer = [&](RawFile file) { return file.Perform(kInsert, data_); };
  EXPECT_EQ(answer({}), kFileNotOpen);
  EXPECT_EQ(answer({PositionBlock::Filled('\x7F')}), kFileNotOpen);

  const RawFile before_reopening = file_;
  ASSERT_EQ(file_.Open("C:\\A file"), kSuccess);
  EXPECT_EQ(answer(before_reopening), kFileNotOpen);

  ASSERT_EQ(answer(file_), kSuccess);
  // Creating the file again empties it and invalidates the blocks opened before.
  ASSERT_EQ(RawFile().Create("C:\\A FILE", 4, kKeys), kSuccess);
  EXPECT_EQ(answer(file_), kFileNotOpen);
  EXPECT_THAT(ReadBytes("C:\\A file"), IsEmpty());

  ASSERT_EQ(file_.Open("C:\\A file"), kSuccess);
  ASSERT_EQ(file_.Perform(kClose, data_), kSuccess);
  EXPECT_EQ(answer(file_), kFileNotOpen);

  ASSERT_EQ(file_.Open("C:\\A file"), kSuccess);
  Restart();
  // Opens made after the restart must not bring the old block back to life.
  for (int i = 0; i < 10; ++i) RawFile().Open("C:\\A file");
  EXPECT_EQ(answer(file_), kFileNotOpen);
}

}  // namespace
}  // namespace zolk::test
