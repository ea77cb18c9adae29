/*
 * Drives the file access programs, through StockFile and MovementFile or by a direct call, and
 * checks the status they answer, the calls they make and the failures they report. A test stores
 * records with Put(), makes trouble with Script(), Wrap(), EditCatalogue() or Interfere(), and
 * then compares calls_ and reports_. Script() and Wrap() stand between a program and the routines
 * it calls. The data files outlast a Restart(), so that the cases of a table can build on the
 * files of earlier ones.
 */
#include "tests/support/installation.h"

namespace zolk::test {
namespace {

using enum Status;

class FileAccess : public InstallationTest {
 protected:
  // Only the article differs between these keys, so "A" comes before "B", and the index for
  // Interfere() follows from that.
  static StockRecord Stock(Text<15> article, std::int64_t quantity = 0) {
    return {.stock_key = {"0001", "001", "00010", article}, .quantity_on_hand = quantity};
  }

  // Another user reads the file's record number `index`, and updates or deletes it.
  static void Interfere(const char* id, std::size_t index, Operation change) {
    // The change goes through a file handle of its own, so that the program under test meets a
    // conflict at its next update. An update writes back the bytes just read, which is enough for
    // a conflict although nothing in them differs.
    RawFile file;
    std::string data(500, '\0');
    ASSERT_EQ(file.Open(DataFile(id)), kSuccess);
    file.Perform(kGetGreaterOrEqual, data);
    for (std::size_t i = 0; i < index; ++i) file.Perform(kGetNext, data);
    ASSERT_EQ(file.Perform(change, data), kSuccess);
  }

  static std::vector<std::int64_t> StockQuantities() {
    std::vector<std::int64_t> quantities;
    for (const auto& stock : Read<StockRecord>(DataFile("ZOLKA05"))) {
      quantities.push_back(stock.quantity_on_hand.value());
    }
    return quantities;
  }

  // Both go through the same program and share its open file. A call on one therefore finds the
  // file in the mode and at the position that the other left.
  StockFile stock_{caller_, OpenMode::kNormal};
  StockFile read_only_stock_{caller_, OpenMode::kReadOnly};
  const StockKey key_ = Stock("A").stock_key;
};

TEST_F(FileAccess, OpensOnTheFirstCallAndAfterAClose) {
  Trace({"mF_eloc", "CBL_TOUPPER", "VASKA02", "VASKR995", "EXIST", "ZOLKR01", "_BTRV", "VASKR974",
         "PLOMA04"});
  EXPECT_EQ(stock_.GetEqual(key_), kKeyNotFound);
  // The file is missing at first, so it is created with 14 and opened with 0 before the read, 5,
  // can run.
  EXPECT_THAT(TakeCalls(), ElementsAre("mF_eloc", "CBL_TOUPPER", "VASKA02 5", "CBL_TOUPPER",
                                       "VASKR995", "EXIST", "ZOLKR01", "_BTRV 14", "VASKR974",
                                       "PLOMA04", "_BTRV 0", "_BTRV 5", "VASKR974", "PLOMA04"));
  // Operation, status, key number and open mode, in this order. The status is 4, key not found.
  EXPECT_EQ(BytesOf(items_),
            "00002"
            "0000004"
            "0000"
            "000");
  EXPECT_EQ(area_.saved_op_code, "000005");

  read_only_stock_.GetNext();
  // A read in read-only mode is followed by 27, which unlocks.
  EXPECT_THAT(TakeCalls(), ElementsAre("_BTRV 6", "_BTRV 27", "VASKR974", "PLOMA04"));
  // An odd value shows that closing leaves the status item alone. Of the two calls below, only the
  // first reaches the file with a 1.
  items_.status = "1234567";
  stock_.Close();
  stock_.Close();
  EXPECT_THAT(TakeCalls(), ElementsAre("_BTRV 1", "VASKR974", "PLOMA04", "VASKR974", "PLOMA04"));
  EXPECT_EQ(items_.status, "1234567");

  // After a close the catalogue is read again, but the file exists by now, so EXIST and ZOLKR01
  // are left out.
  read_only_stock_.GetEqual(key_);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("mF_eloc", "CBL_TOUPPER", "VASKA02 5", "CBL_TOUPPER", "VASKR995",
                          "_BTRV 0", "_BTRV 5", "_BTRV 27", "VASKR974", "PLOMA04"));
}

TEST_F(FileAccess, HandsOnItsUsageLogAndTheMenuRoutinesReturnCode) {
  FixClock();
  area_.option_title = "TITLE";
  area_.secondary_user_code = 2;
  std::string log;
  // The wrapper answers in place of PLOMA04, and its 77 must come out as the return code of the
  // program.
  Wrap("PLOMA04", [&](Arguments a, const Next&) {
    log = BytesOf(As<UsageLogRecord>(a[2]));
    EXPECT_TRUE(As<Text<60>>(a[3]).IsBlank());
    return 77;
  });
  Text<40> record;
  caller_.request.Set(kUpdate, 0, OpenMode::kNormal);
  EXPECT_EQ(ZOLKA35(&area_, &items_.operation, &record, &items_.status, &items_.key_number,
                    &items_.open_mode),
            77);
  // The 21 digits near the end are three counts of seven digits each, of which the middle one is 1
  // for the update.
  EXPECT_EQ(log, Padded("ZOLK", 18) + "00000001" + "2026122609070102" + "2026122609070102" +
                     Padded("TITLE", 200) + "0001" + Padded("ZOLKA35", 20) + "00000002" +
                     "000000000    " + "000000000000010000000" + "1");
}

// The scripted answers replace the first calls of the operation, and after them the real file
// answers. Thus two kLocked make three reads, kMustReopen leads through the catalogue and the open
// back to the read, and each conflict in an update costs a read, 5, before the next try. A delete
// is not repeated after a conflict. A report names the program, the operation and the status.
TEST_F(FileAccess, RepeatsOrReportsAsTheStatusSays) {
  const struct {
    Operation operation;
    std::vector<Status> answers;
    std::vector<std::string> calls;
    Status status;
    std::vector<std::string> reports;
  } cases[] = {
      {kGetEqual, {kLocked, kLocked}, {"_BTRV 5", "_BTRV 5", "_BTRV 5"}, kSuccess},
      {kGetEqual, {kMustReopen}, {"_BTRV 5", "VASKA02 5", "_BTRV 0", "_BTRV 5"}, kSuccess},
      {kUpdate,
       {kConflict, kConflict},
       {"_BTRV 3", "_BTRV 5", "_BTRV 3", "_BTRV 5", "_BTRV 3"},
       kSuccess},
      {kDelete, {kConflict}, {"_BTRV 4"}, kConflict, {"ZOLKA05 4 80"}},
      {kGetEqual, {Status{2}}, {"_BTRV 5"}, Status{2}, {"ZOLKA05 5 2"}},
      {kGetEqual, {kFileNotOpen}, {"_BTRV 5"}, kFileNotOpen},
  };
  Put<StockFile>(Stock("A"));
  for (const auto& c : cases) {
    Restart();
    // Opens the file and sets the position before the script and the trace begin, so that the
    // expected calls start with the operation itself.
    stock_.GetEqual(key_);
    // Asking also resets the answer, so that only a release from here on counts.
    WasReleased("VASKR31");
    Script("_BTRV", c.operation, c.answers);
    Trace({"_BTRV", "VASKA02"});
    EXPECT_EQ(c.operation == kUpdate   ? stock_.Update()
              : c.operation == kDelete ? stock_.Delete()
                                       : stock_.GetEqual(key_),
              c.status);
    EXPECT_EQ(calls_, c.calls);
    EXPECT_EQ(reports_, c.reports);
    EXPECT_EQ(WasReleased("VASKR31"), !c.reports.empty());
  }
}

// The order of the cases matters. The failed create leaves no file, the next case creates one and
// fails at its open, and the last case finds that file and so starts with 0. Its insert, 2, still
// goes out after the failed open and brings back kFileNotOpen.
TEST_F(FileAccess, ACallThatNeverReachesItsOperationDoesNotAnswerSuccess) {
  const struct {
    std::function<void()> trouble;
    Status status;
    std::vector<std::string> calls;
    std::vector<std::string> reports;
  } cases[] = {
      {[&] { EditCatalogue("ZOLKA05", [](auto& entry) { entry.file_name_1 = {}; }); },
       kFileNotOpen},
      {[&] { Script("VASKA02", kGetEqual, {kKeyNotFound}); }, kFileNotOpen},
      {[&] { EditCatalogue("ZOLKA05", [](auto& entry) { entry.record_length = 152; }); },
       kBadDataLength,
       {},
       {"ZOLKA05 0 22"}},
      {[&] { Script("_BTRV", kCreate, {Status{25}}); },
       kFileNotOpen,
       {"_BTRV 14"},
       {"ZOLKA05 14 25"}},
      {[&] { Script("_BTRV", kOpen, {kReadOnly}); },
       kReadOnly,
       {"_BTRV 14", "_BTRV 0"},
       {"ZOLKA05 0 46"}},
      {[&] { Script("_BTRV", kOpen, {kFileNotFound}); }, kFileNotOpen, {"_BTRV 0", "_BTRV 2"}},
  };
  for (const auto& c : cases) {
    // Also takes back the catalogue edit of the case before, which would otherwise spoil this one.
    Restart();
    c.trouble();
    Trace({"_BTRV"});
    EXPECT_EQ(stock_.Insert(), c.status);
    EXPECT_EQ(calls_, c.calls);
    EXPECT_EQ(reports_, c.reports);
  }
}

TEST_F(FileAccess, UsesTheFileAndTheLengthThatTheSuiteNames) {
  area_.running_program_name = "SCREEN";
  // A locked catalogue entry is asked for again. Once it is not found, VASKR01 can still name a
  // file and a length, here 140 bytes, to which the stored record is cut.
  Script("VASKA02", kGetEqual, {kLocked, kLocked, kKeyNotFound});
  Wrap("VASKR01", [&](Arguments a, const Next&) {
    EXPECT_EQ(area_.lookup_caller_name, "SCREEN");
    As<FileName>(a[2]) = "ELSEWHERE";
    As<Binary16>(a[3]) = 140;
    return 0;
  });
  Put<StockFile>(Stock("A"));
  EXPECT_THAT(ReadBytes("ELSEWHERE"), ElementsAre(BytesOf(Stock("A")).substr(0, 140)));
  EXPECT_TRUE(area_.lookup_caller_name.IsBlank());
}

TEST_F(FileAccess, ACatalogueThatCannotBeReadEndsTheRun) {
  // The failure ends the process, so it has to happen in a child.
  const Outcome outcome = InChild([&] {
    Script("VASKA02", kGetEqual, {kFileNotFound});
    stock_.GetEqual(key_);
  });
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.standard_error,
            "zolk: VASKA02: operation 5 (get equal), status 12 (file not found)\n");
}

// Each part sets a position, has that record changed from elsewhere, and updates it. The repeated
// update has to land on the same record, whatever key the buffer holds by then.
TEST_F(FileAccess, AConflictIsResolvedOnTheRecordThatWasRead) {
  Put<StockFile>(Stock("A", 1));
  Put<StockFile>(Stock("B", 2));

  // By another key.
  ASSERT_EQ(stock_.GetGreaterOrEqualOn<2>({{"0001", "00010", "B"}}), kSuccess);
  Interfere("ZOLKA05", 1, kUpdate);
  stock_.record().quantity_on_hand = 3;
  EXPECT_EQ(stock_.Update(), kSuccess);
  EXPECT_THAT(StockQuantities(), ElementsAre(1, 3));

  // Even if it is locked for a while.
  Interfere("ZOLKA05", 1, kUpdate);
  Script("_BTRV", kGetDirect, {kLocked});
  EXPECT_EQ(stock_.Update(), kSuccess);

  // With key 0 changed to that of another record.
  ASSERT_EQ(stock_.GetEqual(key_), kSuccess);
  Interfere("ZOLKA05", 0, kUpdate);
  // The buffer now has the key of "B". A repeat that looked the record up by this key would
  // overwrite "B" with 4. On "A" it runs into the duplicate key instead, and the quantities stay 1
  // and 3.
  stock_.record() = Stock("B", 4);
  EXPECT_EQ(stock_.Update(), kDuplicateKey);
  EXPECT_THAT(StockQuantities(), ElementsAre(1, 3));

  // Among equal keys.
  MovementFile movements(caller_, OpenMode::kNormal);
  // The two movements differ in their amount alone, so a read by key could not tell them apart. No
  // read comes before the update, which works on the position that the last insert left, index 1.
  for (const int amount : {1, 2}) Put<MovementFile>(FileA06Record{.movement_amount = amount});
  Interfere("ZOLKA06", 1, kUpdate);
  movements.record().movement_amount = 5;
  EXPECT_EQ(movements.Update(), kSuccess);
  const auto stored = Read<FileA06Record>(DataFile("ZOLKA06"));
  EXPECT_EQ(stored.at(0).movement_amount.value(), 1);
  EXPECT_EQ(stored.at(1).movement_amount.value(), 5);
  EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(FileAccess, AConflictAfterAnUnknownOperationIsResolvedByPosition) {
  constexpr Operation kUnknown{19};
  Status answer = kSuccess;
  Wrap("_BTRV", [&](Arguments a, const Next& next) {
    // Only the unknown operation is answered here, so it moves nothing in the real file, whatever
    // status it reports.
    if (As<Binary16>(a[0]).value() != Code(kUnknown)) return next();
    As<Binary16>(a[1]) = Code(answer);
    return 0;
  });
  Put<StockFile>(Stock("A", 1));
  Put<StockFile>(Stock("B", 2));
  Trace({"_BTRV"});

  // Even one that fails may have moved the position, so the key of the read no longer counts.
  for (const auto& [status, record, outcome] : {std::tuple{kSuccess, Stock("B", 3), kDuplicateKey},
                                                {kEndOfFile, Stock("A", 1), kSuccess}}) {
    ASSERT_EQ(stock_.GetEqual(key_), kSuccess);
    answer = status;
    stock_.record() = record;
    Text<47> key;
    caller_.request.Set(kUnknown, 0, OpenMode::kNormal);
    ZOLKA05(&area_, &items_.operation, &stock_.record(), &key, &key, &items_.status,
            &items_.key_number, &items_.open_mode);
    Interfere("ZOLKA05", 0, kUpdate);
    // Drops the calls of the preparation, so that the update's own calls remain.
    TakeCalls();
    EXPECT_EQ(stock_.Update(), outcome);
    // 22 fetches the position and 23 reads by it, where a conflict right after a read by key 0
    // takes a 5.
    EXPECT_THAT(TakeCalls(), ElementsAre("_BTRV 3", "_BTRV 22", "_BTRV 23", "_BTRV 3"));
    EXPECT_THAT(StockQuantities(), ElementsAre(1, 2));
  }
}

// The record is gone, whether the buffer keeps its key or brings a new one. The update must not
// turn into an insert or go on trying: it reports operation 3 with status 80 and ends.
TEST_F(FileAccess, AConflictOverARecordThatIsGoneEndsTheCall) {
  for (const StockRecord& update : {Stock("A"), Stock("renamed")}) {
    Put<StockFile>(Stock("A"));
    Interfere("ZOLKA05", 0, kDelete);
    stock_.record() = update;
    EXPECT_EQ(stock_.Update(), kConflict);
    EXPECT_THAT(std::exchange(reports_, {}), ElementsAre("ZOLKA05 3 80"));
  }
}

// GetNext(), Update() and Delete() work from the current position, which a reopening would lose,
// so the file stays read-only and the two changes fail. An insert or a read by key needs no
// position, so the file can be closed, 1, and opened again, 0.
TEST_F(FileAccess, AFileOpenedReadOnlyIsReopenedOnlyWhereNoPositionIsLost) {
  const struct {
    std::function<Status()> request;
    Status status;
    bool reopens;
  } cases[] = {
      {[&] { return stock_.GetNext(); }, kEndOfFile, false},
      {[&] { return stock_.Update(); }, kReadOnly, false},
      {[&] { return stock_.Delete(); }, kReadOnly, false},
      {[&] { return read_only_stock_.GetEqual(key_); }, kSuccess, false},
      {[&] { return stock_.Insert(); }, kSuccess, true},
      {[&] { return stock_.GetEqual(key_); }, kSuccess, true},
      {[&] { return stock_.GetGreaterOrEqual(key_); }, kSuccess, true},
  };
  EXPECT_EQ(read_only_stock_.GetEqual(key_), kFileNotOpen);  // and none is created
  Put<StockFile>(Stock("A"));
  for (const auto& c : cases) {
    Restart();
    read_only_stock_.GetEqual(key_);
    Trace({"_BTRV"});
    EXPECT_EQ(c.request(), c.status);
    EXPECT_EQ(calls_.at(0) == "_BTRV 1" && calls_.at(1) == "_BTRV 0", c.reopens);
    // This update shows the mode that the request left behind, as it succeeds only in a file
    // reopened for writing.
    EXPECT_EQ(stock_.Update(), c.reopens ? kSuccess : kReadOnly);
  }
}

TEST_F(FileAccess, AFailedCloseIsReportedAndTheFileCountsAsClosed) {
  Put<StockFile>(Stock("A"));
  Script("_BTRV", kClose, {Status{2}});
  Trace({"_BTRV"});
  stock_.Close();
  // The file is opened anew, although its close failed with 2.
  stock_.GetEqual(key_);
  EXPECT_THAT(reports_, ElementsAre("ZOLKA05 1 2"));
  EXPECT_THAT(calls_, ElementsAre("_BTRV 1", "_BTRV 0", "_BTRV 5"));
}

TEST_F(FileAccess, CreatesAndOpensTheFileAsTheSuiteResolvesIt) {
  EditCatalogue("ZOLKA05", [](auto& entry) {
    entry.file_name_1 = "stock";
    entry.page_size = 512;
  });
  // The name arrives in upper case, and what the routine puts in its place is the name that the
  // file gets.
  Watch("VASKR995",
        [](Arguments a) { EXPECT_EQ(std::exchange(As<FileName>(a[2]), "RESOLVED"), "STOCK"); });
  Watch("ZOLKR01", [](Arguments a) { EXPECT_EQ(As<Binary16>(a[5]).value(), 512); });
  // Argument 3 is the data buffer. It must be the owner name for the operations 0 and 1, open and
  // close, and something else for the rest.
  Watch("_BTRV", [&](Arguments a) {
    EXPECT_EQ(a[3] == &area_.file_owner_name, As<Binary16>(a[0]).value() <= Code(kClose));
  });
  WasReleased("VASKR995");
  Put<StockFile>(Stock("A"));
  stock_.Close();
  EXPECT_TRUE(WasReleased("VASKR995"));
  Restart();
  EXPECT_EQ(ReadBytes("RESOLVED").size(), 1);
}

TEST_F(FileAccess, OddCodesDamageNoRecord) {
  FileA06Record movement{.stock_key = key_, .reference_1 = "REFERENCE"};
  Put<MovementFile>(movement);
  const auto call = [&](Digits<5> operation, Digits<4> key_number, FileA06Record& record) {
    items_ = {operation, {}, key_number, "000"};
    ZOLKA06(&area_, &items_.operation, &record, &items_.status, &items_.key_number,
            &items_.open_mode);
    return caller_.request.GetStatus();
  };

  // The key that comes back must not land in the record.
  Watch("_BTRV", [](Arguments a) { EXPECT_TRUE(a[3] != a[5] || As<Binary16>(a[6]).value() == 0); });
  FileA06Record found;
  EXPECT_EQ(call("00009", "0001", found), kSuccess);
  EXPECT_EQ(BytesOf(found), BytesOf(movement));

  EXPECT_EQ(call("00005", "0003", found), kInvalidKeyNumber);
  // Cut to 16 bits, 65540 would be 4, a delete. The count below shows that the record is still
  // there.
  EXPECT_EQ(call("65540", "0000", found), kInvalidOperation);  // 4 more than two bytes hold
  EXPECT_EQ(ReadBytes(DataFile("ZOLKA06")).size(), 1);
}

}  // namespace
}  // namespace zolk::test
