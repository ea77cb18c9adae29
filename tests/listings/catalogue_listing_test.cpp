/*
 * Runs the listing program ZOLKT03A against a small goods catalogue and reads back what it leaves:
 * the spooled lines, the text copy, the headers in BRUDA01 and the links in BRUDA03 from a run to
 * its copy. The clock stands still, so that names and headers can be compared literally. Further
 * tests cover page ends, the numbering of runs, several processes at once and a set-up that fails,
 * after which the listing has to go on.
 */
#include <set>

#include "records/listing_records.h"
#include "tests/support/installation.h"

namespace zolk::test {
namespace {

constexpr Status kFailure{2};

class CatalogueListing : public InstallationTest {
 protected:
  CatalogueListing() { FixClock(); }

  void Enter(const ArticleKey& key, const Text<50>& description, const Text<11>& unit = {}) {
    Put<GoodsCatalogueFile>(GoodsCatalogueRecord{key, description, {}, unit});
  }

  // The name of a run is its spool number in eight digits, a full stop and the run mode.
  static std::vector<SpoolLineRecord> Lines(const std::string& run = "00000001.1") {
    return Read<SpoolLineRecord>("C:\\DATOS\\" + run);
  }
  static std::vector<std::string> Headers() { return ReadBytes(DataFile("BRUDA01")); }
  static std::vector<SpoolCopyRecord> Copies() {
    return Read<SpoolCopyRecord>(DataFile("BRUDA03"));
  }
};

TEST_F(CatalogueListing, MatchesColumnForColumnInTheSpoolAndTheTextCopy) {
  // The entities 0000 and 0002 surround the listed one, so a listing that starts too early or ends
  // too late would show them.
  Enter({"0000", "00001"}, "OF AN EARLIER ENTITY");
  Enter({"0001", "00007"}, "PAPELERIA");
  // The line of an article has room for 45 characters of the description and 6 of the unit, so
  // this one ends in 45RESMAS.
  Enter({"0001", "00007", "PAPEL"}, "12345678901234567890123456789012345678901234567890",
        "RESMAS 500");
  Enter({"0001", "00120", "123456789012345"}, "TONER", "PIEZA");
  // The line of a class keeps only the last digits of its number, 31000 becoming 0, but shows all
  // 50 characters of the description. The article below it shows all five digits.
  Enter({"0001", "31000"}, "12345678901234567890123456789012345678901234567890");
  Enter({"0001", "31000", "JABON"}, "JABON");
  Enter({"0002", "00001"}, "OF A LATER ENTITY");
  area_.run_mode = "2";
  area_.user_code = 12345678;
  area_.option_title = "LISTADO DE BIENES";
  area_.option_code = "OPTN";
  area_.report_heading_texts = {"CAJA DE AHORROS", "SUCURSAL NORTE"};
  // Seven of the ten lines go to the heading, which leaves three entries for a page. The fourth
  // therefore opens page 2.
  area_.normal_lines_per_page = 10;
  area_.spool_notice_text = "NOTICE";
  ZOLKT03A(&area_);
  EXPECT_TRUE(area_.spool_notice_text.IsBlank());

  // Page, line, advance code and text.
  // clang-format off
  const std::vector<std::string> expected = {
      "1 01 99 CAJA DE AHORROS                                ZOLKT03A PAGINA.-        1",
      "1 02 01 SUCURSAL NORTE                               PRACTICAS FECHA.-  5/03/2026",
      "1 03 01                                                        HORA.-        9:07",
      "1 04 02                             CATALOGO DE BIENES",
      "1 05 02 -------------------------------------------------------------------------",
      "1 06 01 GRU    ARTICULO              D E S C R I P C I O N                 MEDIDA",
      "1 07 01 -------------------------------------------------------------------------",
      "1 08 02    7                  PAPELERIA",
      "1 09 01    07 PAPEL           123456789012345678901234567890123456789012345RESMAS",
      "1 10 01   120 123456789012345 TONER                                        PIEZA",
      "2 01 99 CAJA DE AHORROS                                ZOLKT03A PAGINA.-        2",
      "2 02 01 SUCURSAL NORTE                               PRACTICAS FECHA.-  5/03/2026",
      "2 03 01                                                        HORA.-        9:07",
      "2 04 02                             CATALOGO DE BIENES",
      "2 05 02 -------------------------------------------------------------------------",
      "2 06 01 GRU    ARTICULO              D E S C R I P C I O N                 MEDIDA",
      "2 07 01 -------------------------------------------------------------------------",
      "2 08 02    0                  12345678901234567890123456789012345678901234567890",
      "2 09 01 31000 JABON           JABON",
  };
  // clang-format on
  std::vector<std::string> spooled;
  std::string text;
  for (const std::string& line : expected) {
    // The page has six digits and the line two. Four zeros separate them from the advance code,
    // and the text is filled up to 300 characters.
    spooled.push_back("00000" + line.substr(0, 1) + line.substr(2, 2) + "0000" + line.substr(5, 2) +
                      Padded(line.substr(8), 300) + "0000");
    text += line.substr(8) + '\n';
  }
  const std::string copy = "LISTADO_DE_BIENES_26_12_2026_09_07_01_02";
  EXPECT_THAT(ReadBytes("C:\\DATOS\\00000001.2"), ElementsAreArray(spooled));
  EXPECT_EQ(Contents(folder_ / "C/TOLV/TEXTOS/12345678" / copy), text);
  EXPECT_THAT(ReadBytes(DataFile("BRUDA03")),
              ElementsAre(Padded("00200000001C:\\TOLV\\TEXTOS\\12345678\\" + copy, 96)));

  // There is a control record for each run mode. The number in `last` is the last one given out: 1
  // in mode 2, which this listing used, and still 0 in mode 1.
  const auto control = [](const char* mode, const char* last) {
    return mode + Padded("00000000", 108) + Hex("0000000F 000000000F") + Hex(last) +
           Hex("00000F 000000000F 000000000F") + Padded("000", 49) + "00001        00000000";
  };
  // The header of the run itself repeats the 2 pages and the 19 lines of the list above.
  EXPECT_THAT(
      Headers(),
      ElementsAre(control("001", "000000000F"), control("002", "000000001F"),
                  "00200000001" + Padded("LISTADO DE BIENES", 100) +
                      Hex("0000002F 000000019F 020261226F 00907F 000000001F 012345678F") +
                      "101OPTN" + Padded("C:\\DATOS\\00000001.2", 42) + "01073ZOLKT03A00000000"));
  EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(CatalogueListing, OfNothingIsAnEmptyRunWithTheseCalls) {
  // The first run creates the files that all runs share, so the trace of the second holds a single
  // create, 14.
  ZOLKT03A(&area_);
  area_.text_copy_switch = "N";
  // The listing is wider than 72 columns, so it falls back on the wide print code and the wide
  // page length, as the last two checks show.
  area_.normal_max_width = 72;
  Trace({"_BTRV", "ZOLKA01", "EXTFH", "CBL_CREATE_DIR"});
  ZOLKT03A(&area_);
  EXPECT_THAT(TakeCalls(), ElementsAre("_BTRV 0", "_BTRV 5", "_BTRV 3", "_BTRV 27", "_BTRV 2",
                                       "_BTRV 0", "_BTRV 2", "_BTRV 5", "_BTRV 14", "_BTRV 0",
                                       "ZOLKA01 9", "_BTRV 0", "_BTRV 9", "_BTRV 27", "_BTRV 3",
                                       "_BTRV 1", "_BTRV 1", "_BTRV 1", "ZOLKA01 1"));
  EXPECT_THAT(Lines("00000002.1"), IsEmpty());
  EXPECT_TRUE(Copies().at(1).text_copy_name.IsBlank());
  EXPECT_EQ(area_.print_code, area_.wide_print_code);
  EXPECT_EQ(area_.lines_per_page, area_.wide_lines_per_page);
}

TEST_F(CatalogueListing, EndsAPageBeforeItsLineNumbersRunOut) {
  // Holds the turn over all hundred entries, instead of taking it anew for each.
  zolk_enter("TEST");
  for (int i = 100; i < 200; ++i) Enter({"0001", "00001", Text<15>(std::to_string(i))}, "X");
  zolk_leave();
  area_.normal_lines_per_page = 9999;
  ZOLKT03A(&area_);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 114);
  EXPECT_THAT(lines[1].line_text.view(), testing::Not(HasSubstr("PRACTICAS")));
  EXPECT_EQ(lines[98].spool_line, "99");
  EXPECT_EQ(lines[99].advance_code, "99");
}

// Backslash, slash, colon and line feed turn into underscores, so that none of them splits the
// name into a path. The date and time that follow are the same in each case, and a blank title
// leaves just these.
TEST_F(CatalogueListing, NamesItsTextCopyAfterTheTitleButStaysInItsFolder) {
  const std::pair<Text<100>, std::string> cases[] = {
      {"BIENES Y SERVICIOS", "BIENES Y_SERVICIOS_26"},
      {"..\\..\\A/B:C\nD", "______A_B_C_D_26"},
      {"123456789012345678901234567890123456789012 AB.\\/:",
       "123456789012345678901234567890123456789012 AB.____26"},
      {"", "_26"},
  };
  for (const auto& [title, name] : cases) {
    area_.option_title = title;
    ZOLKT03A(&area_);
    EXPECT_TRUE(exists(folder_ / "C/TOLV/TEXTOS/00000001" / (name + "_12_2026_09_07_01_02")))
        << name;
  }
}

TEST_F(CatalogueListing, KeepsItsOwnTextCopyHoweverCloselyOthersFollow) {
  constexpr int kListings = 10;
  for (const int entity : {1, 2})
    Enter({Digits<4>(entity), "00001"}, Text<50>(Digits<4>(entity).view()));
  // The clock stands still and the title does not change, so neither can tell the copies of
  // different runs apart. The entities alternate, so that a copy linked to the wrong run can be
  // noticed by its content.
  const auto list = [&] {
    for (int i = 0; i < kListings; ++i) {
      area_.entity_code = Digits<4>(1 + i % 2);
      ZOLKT03A(&area_);
    }
  };
  // Keeps the turn through all ten listings, so that the names must also differ where no other
  // process comes in between.
  const auto list_in_one_turn = [&] {
    zolk_enter("HOST");
    list();
    zolk_leave();
  };
  // The list is built in full before the loop begins, so all three processes run before the first
  // is awaited.
  for (const pid_t child : {Spawn(list), Spawn(list), Spawn(list_in_one_turn)}) {
    EXPECT_EQ(Await(child).exit_code, 0);
  }

  Restart();
  std::set<std::string> names;
  for (const SpoolCopyRecord& link : Copies()) {
    const std::string name(link.text_copy_name.Trimmed());
    names.insert(name);
    const auto lines = Lines(std::string(link.key.spool_number.view()) + ".1");
    // Index 7 is the first line after the seven of the heading. It holds the description of the
    // entity, which the linked copy has to contain.
    EXPECT_THAT(Contents(folder_ / "C/TOLV/TEXTOS/00000001" / name.substr(name.rfind('\\') + 1)),
                HasSubstr(std::string(lines.at(7).line_text.Trimmed())));
  }
  EXPECT_EQ(names.size(), 3 * kListings);
}

TEST_F(CatalogueListing, RestartsItsNumberingOnceAndMovesPastTakenNumbers) {
  ZOLKT03A(&area_);
  ZOLKT03A(&area_);
  RawFile file;
  std::string control = Headers().at(0);
  file.Open(DataFile("BRUDA01"));
  file.Perform(kGetEqual, control);
  // The last number starts at offset 120, after 3 + 108 + 9 bytes, and becomes 50 here. The next
  // run still gets 3, because the numbering starts over and 1 and 2 are taken.
  control.replace(120, 5, Hex("000000050F")).replace(189, 3, "000");
  ASSERT_EQ(file.Perform(kUpdate, control), Status::kSuccess);

  // Two locked answers are waited out without a report.
  Script("_BTRV", kGetEqual, {Status::kLocked, Status::kLocked});
  ZOLKT03A(&area_);
  EXPECT_EQ(Copies().back().key.spool_number.value(), 3);
  EXPECT_EQ(Headers().at(0).substr(189, 3), "000");
  EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(CatalogueListing, GoesOnAfterAFailedSetUpAndSparesTheControlRecord) {
  const auto edit = [&](ProgramId id, auto change) {
    // Captures by value, as the lambda is called long after the parameters of `edit` are gone.
    return [=, this] { EditCatalogue(id, change); };
  };
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { Script("_BTRV", kInsert, {kFailure}); }, "BRUDA01 2 2"},
      {[&] { Script("_BTRV", kUnlock, {kFailure}); }, "BRUDA01 27 2"},
      {[&] {
         // The leading success lets the open of BRUDA01 pass, so that the failure hits the next
         // one, that of BRUDA03.
         Script("_BTRV", kOpen, {Status::kSuccess, kFailure});
       },
       "BRUDA03 0 2"},
      {[&] {
         // Here too the first read passes and the second one fails.
         Script("_BTRV", kGetEqual, {Status::kSuccess, kFailure});
       },
       "BRUDA01 5 2"},
      {edit("BRUDA01", [](auto& entry) { entry.record_length = 209; }), "BRUDA01 0 22"},
      {edit("BRUDA02", [](auto& entry) { entry.record_length = 319; }), "BRUDA02 0 22"},
      {edit("BRUDA03", [](auto& entry) { entry.file_name_1 = {}; }), nullptr},
      {edit("BRUDA01", [](auto& entry) { entry.file_name_1 = "C:\\OTHER.DAT"; }), nullptr},
  };
  Enter({"0001", "00001"}, "CLASS");
  // Creates the control record that the runs below must leave as it is, apart from the five bytes
  // of the last number.
  ZOLKT03A(&area_);
  const std::string control = Headers().at(0);
  for (const auto& [trouble, report] : cases) {
    Restart();
    trouble();
    Trace({"EXTFH"});
    ZOLKT03A(&area_);
    // The seven heading lines and the class cannot be inserted in BRUDA02, which is not open, so
    // each of them is reported with status 3.
    std::vector<std::string> expected(8, "BRUDA02 2 3");
    // The trouble itself is reported before the lines. The last two cases have no report of their
    // own.
    if (report != nullptr) expected.insert(expected.begin(), report);
    EXPECT_EQ(reports_, expected);
    // The text copy is still written in full: one call to open it, eight for its lines and one to
    // close it.
    EXPECT_EQ(calls_.size(), 1 + 8 + 1);
    EXPECT_EQ(Headers().at(0).replace(120, 5, control, 120, 5), control);
  }
}

}  // namespace
}  // namespace zolk::test
