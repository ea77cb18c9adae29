/*
 * Calls the creation routine directly and compares the data buffer that it passes to _BTRV.
 * Create() captures this buffer and leaves the routine's answer in result_, and an empty string
 * means that nothing was to be created. The last test hands the job to VASKR776 first.
 */
#include "tests/support/installation.h"

namespace zolk::test {
namespace {

class FileCreation : public InstallationTest {
 protected:
  // Returns the data buffer of the create, if there was one.
  std::string Create(ProgramId id) {
    // The watcher shares ownership of the string, as it may outlive this call.
    auto spec = std::make_shared<std::string>();
    Watch("_BTRV", [spec](Arguments a) {
      spec->assign(static_cast<char*>(a[3]), As<Binary16>(a[4]).value());
    });
    FileName name = "NEW";
    Binary16 record_length = 300;
    Binary16 page_size = 1024;
    result_ = {};
    ZOLKR01(&area_, &id, &id, &name, &record_length, &page_size, &result_);
    return *spec;
  }

  ResultCode result_;
};

TEST_F(FileCreation, BuildsTheseBuffers) {
  // Numbers stand low byte first: 300 is 2C01 and 1024 is 0004. Flags that contain 16, as in 1300,
  // join a segment to the next one, so these four segments make 2 keys.
  EXPECT_EQ(Create("ZOLKA04"), Hex("2C01 0004 0200") + Spaces(4) + Hex("2000") + Spaces(4) +
                                   Hex("0100 2000 0200") + Spaces(10) +  //
                                   Hex("0100 0400 1300") + Spaces(10) +  //
                                   Hex("2100 3200 1300") + Spaces(10) +  //
                                   Hex("0500 1C00 0300") + Spaces(10));
  EXPECT_EQ(Create("ZOLKA28"), Hex("2C01 0004 0100") + "0000" + Hex("2000") + "0000" +
                                   Hex("0100 0D00 0200") + "0000000000");
  EXPECT_EQ(Create("ZOLKA07"), Create("ZOLKA02"));

  // No key path leads to the further keys of the movements, but the suite's programs read by them.
  std::string segments;
  for (const char* segment :
       {"0100 5D00 0300", "0100 0400 1300", "3100 0800 0300", "0100 0500 1300", "1E00 0300 1300",
        "4100 0100 1300", "2900 0800 1300", "3900 0800 1300", "0600 1000 0300"}) {
    segments += Hex(segment) + Spaces(10);
  }
  EXPECT_EQ(Create("ZOLKA06").substr(16), segments);

  // The header takes 16 bytes and each segment 16 more, so 160 means 9 segments. Where the length
  // is 0, the answer is still "00".
  const std::pair<ProgramId, std::size_t> lengths[] = {
      {"ZOLKA01", 192}, {"ZOLKA02", 96},  {"ZOLKA05", 128}, {"ZOLKA06", 160},
      {"ZOLKA12", 864}, {"ZOLKA15", 432}, {"ZOLKA16", 224}, {"ZOLKA33", 32},
      {"ZOLKA32", 0},   {"ZOLKA34", 0},   {"ZOLKA99", 0},   {"ZOLKA03X", 0},
  };
  for (const auto& [id, length] : lengths) {
    EXPECT_EQ(Create(id).size(), length) << id;
    EXPECT_EQ(result_, "00") << id;
  }
}

TEST_F(FileCreation, OffersTheJobToTheSuiteIfAskedTo) {
  area_.delegate_file_creation = "S";
  Trace({"VASKR776", "_BTRV", "VASKR974"});
  Create("ZOLKA03");
  // Left to itself, VASKR776 does not take the job, so the create follows.
  EXPECT_THAT(TakeCalls(), ElementsAre("VASKR776", "_BTRV 14", "VASKR974"));
  EXPECT_EQ(result_, "00");

  Wrap("VASKR776", [](Arguments a, const Next&) {
    As<ResultCode>(a[6]) = "00";
    return 0;
  });
  Create("ZOLKA03");
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace zolk::test
