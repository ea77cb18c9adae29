// The integration journal and the accounting hand-off.
#include "tests/support/storeroom.h"

namespace zolk::test {
namespace {

class Journalling : public StoreroomTest {
 protected:
  // A posting of just two changes, and without entries: a movement and the stock record.
  void PostTwoChanges() { Receive({0, 5}); }

  // Scripts the record manager's answers on the journal, and notes the operations.
  void ScriptJournal(Operation operation, const std::function<Status()>& answer) {
    Wrap("_BTRV", [=, this](Arguments a, const Next& next) {
      if (a[2] != &area_.journal_position_block) return next();
      const auto asked = static_cast<Operation>(As<Binary16>(a[0]).value());
      operations_.push_back(asked);
      const Status status = asked == operation ? answer() : Status::kSuccess;
      As<Binary16>(a[1]) = Code(status);
      return status == Status::kSuccess ? next() : 0;
    });
  }

  std::vector<Operation> operations_;
};

TEST_F(Journalling, CopiesEachChangeAndCountsThoseOfOneMoment) {
  FixClock();
  area_.secondary_user_code = 2;
  ScriptJournal(kInvalid, {});
  PostTwoChanges();
  PostTwoChanges();
  EXPECT_THAT(operations_, ElementsAre(kOpen, kInsert, kInsert, kInsert, kInsert, kInsert));

  const auto record = [](const char* program, const char* kind_and_sequence, const char* id) {
    return Padded("ZOLK", 18) + Padded(program, 10) + "2026122609070102" + kind_and_sequence +
           "ZOLKR16   " + Padded(ReadBytes(DataFile(id)).at(0), 3500) +
           Hex("000000001F 000000002F");
  };
  EXPECT_THAT(
      ReadBytes(DataFile("INTEGRA1"), Order::kAsInserted),
      ElementsAre(record("ZOLKA06", "0000000", "ZOLKA06"), record("ZOLKA05", "0000000", "ZOLKA05"),
                  record("ZOLKA06", "0000001", "ZOLKA06"),
                  record("ZOLKA05", "0100000", "ZOLKA05")));
}

TEST_F(Journalling, ReopensAJournalThatSomebodyClosed) {
  PostTwoChanges();
  RawFile other{area_.journal_position_block};
  std::string none;
  ASSERT_EQ(other.Perform(kClose, none), Status::kSuccess);
  PostTwoChanges();
  EXPECT_EQ(Journal().size(), 4);
  EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(Journalling, ReportsAFailureAndLetsThePostingGoOn) {
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { area_.journal_file_name = "NOWHERE"; }, "INTEGRA1 0 12"},
      {[&] { area_.journal_data_length = 3572; }, "INTEGRA1 2 22"},
      {[&] { ScriptJournal(kInsert, [] { return Status{18}; }); }, "INTEGRA1 2 18"},
      {[&] { ScriptJournal(kInsert, [] { return Status::kDuplicateKey; }); }, "INTEGRA1 2 5"},
  };
  for (const auto& [trouble, report] : cases) {
    Reset(kByAveragePrice);
    operations_.clear();
    trouble();
    ProgramId name;
    Watch("VASKR999", [&](Arguments a) { name = As<ProgramId>(a[1]); });
    PostTwoChanges();
    EXPECT_THAT(reports_, ElementsAre(report, report));
    EXPECT_EQ(Stock().size(), 1);
    EXPECT_EQ(name, "INTEGRA1");
  }
  EXPECT_EQ(operations_.size(), 1 + 2 * 100'000);
}

TEST_F(Journalling, FollowsItsSwitches) {
  const struct {
    Text<1> journal_switch;
    Text<80> module_switch;
    Text<50> flags;
    const char* prefix;
    std::size_t records;
  } cases[] = {
      {"2", "SI GRABA INTEGRA5", "XXX", "MUPE", 0},  {"0", "SI GRABA INTEGRA5", "XXX", "ZOLK", 0},
      {"1", "SI GRABA INTEGRA5", "XXX", "ZOLK", 2},  {"1", "SI GRABA INTEGRA5", "X", "MUPE", 4},
      {"1", "SI GRABA INTEGRA5", " X", "TASV", 4},   {"1", "SI GRABA INTEGRA5", "  X", "KEBA", 4},
      {"1", "SI GRABA INTEGRA5", "X XX", "TASV", 2}, {"1", "SI GRABA INTEGRA5.", "XXX", "MUPE", 2},
  };
  for (const auto& c : cases) {
    Reset(kByAveragePrice);
    area_.journal_switch = c.journal_switch;
    area_.journal_module_switch = c.module_switch;
    area_.journal_module_flags = c.flags;
    // None of our programs is of those modules, so the name is disguised on its way in.
    Wrap("CBL_TOUPPER", [&](Arguments a, const Next& next) {
      if (As<Text<5>>(a[0]) == "Zolka") As<Text<4>>(a[0]).Put(0, c.prefix);
      return next();
    });
    PostTwoChanges();
    EXPECT_EQ(Journal().size(), c.records) << &c - cases;
  }
}

using HandOff = StoreroomTest;

TEST_F(HandOff, PassesTheseItems) {
  // The entry's side, then the items from the third on, but for the heading texts.
  std::vector<std::string> seen;
  for (const char* routine : {"DIRNR04", "DIRNR96"}) {
    Watch(routine, [&, routine](Arguments a) {
      ASSERT_EQ(a.size(), 16);
      EXPECT_EQ(a[8], &area_.report_heading_texts);
      EXPECT_EQ(area_.running_program_name.Slice<5>(), "ZOLKR");
      EXPECT_TRUE(WasReleased(routine));
      area_.running_program_name = "OTHER";
      constexpr std::size_t kLengths[] = {0, 0, 44, 2, 2, 4, 4, 25, 0, 3, 20, 1, 10, 4, 4, 8};
      std::string items(As<AccountingEntryRecord>(a[1]).debit_credit_indicator.view());
      for (std::size_t i = 0; i < a.size(); ++i)
        items.append(static_cast<char*>(a[i]), kLengths[i]);
      seen.push_back(items);
    });
  }
  Issue({1000});  // refused
  Receive({1000, 10});
  Issue({1000});
  Issue({1000});  // refused

  const auto items = [](const char* side, const std::string& codes, const std::string& middle) {
    return side + Spaces(46) + Hex("0008") + codes + Padded(middle, 59) + codes + Spaces(8);
  };
  const std::string location = Padded("CENTRAL", 25) + "000" + Spaces(20) + "0";
  const std::string issue_end = items("1", "2222XXXX", "");
  EXPECT_THAT(seen, ElementsAre(items(" ", Spaces(8), ""), items("1", "1111XXXX", location),
                                items("2", "1111ZOLK", location), items("2", "1111ZOLK", location),
                                items("2", "2222XXXX", ""), issue_end, issue_end, issue_end));
}

TEST_F(HandOff, TellsOfTheClosingAndLoadsEveryLibrary) {
  Receive({1000, 10});
  std::string flags;
  Watch("VASKR999", [&](Arguments a) { flags += As<Text<1>>(a[0])[0]; });
  Trace({"mF_eloc"});
  for (const Text<80>& process : {Text<80>("CIERRE AUTOMATICO"), Text<80>("CIERRE AUTOMATICO.")}) {
    area_.running_process = process;
    Receive({1000, 10});
    EXPECT_EQ(TakeCalls().size(), 159);
  }
  EXPECT_EQ(flags, "ZZZFFF");
}

}  // namespace
}  // namespace zolk::test
