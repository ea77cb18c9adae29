// Every parameter is a heap block of exactly its size, so that the sanitizer sees any step outside.
#include <algorithm>

#include "tests/support/random_source.h"
#include "tests/support/storeroom.h"

namespace zolk::test {
namespace {

class RandomParameters : public StoreroomTest,
                         public testing::WithParamInterface<unsigned>,
                         protected RandomSource {
 protected:
  RandomParameters() : RandomSource(GetParam()) {}

  // Takes the parameters by value, so that their blocks live until the program returns. It relies
  // on the watch that the test sets on PLOMA04: without it finished_ would not rise and each call
  // would count as a failure.
  void CallWith(const char* program, std::vector<Bytes> parameters) {
    std::vector<void*> arguments{&area_};
    for (Bytes& parameter : parameters) arguments.push_back(parameter.data());
    const std::size_t before = finished_;
    zolk_call(program, arguments.data(), static_cast<std::int32_t>(arguments.size()));
    EXPECT_GT(finished_, before) << program;
  }

  void CallOthers() {
    // 1, 2, 3 or a blank, so that each kind of valuation can come up.
    article_.valuation_code[0] = "123 "[Below(4)];
    // The price is zero about half the time, which leaves the value to the amount.
    const auto goods = [&] { return Goods{Number(), Below(2) == 0 ? 0 : Number(), -Number()}; };
    const auto post = [&](const char* program, std::string_view record,
                          const MovementTypeRecord& type) {
      CallWith(program, {Spoilt(record), Spoilt(BytesOf(type)), Spoilt(BytesOf(location_)),
                         Spoilt(BytesOf(article_))});
    };
    for (int i = 0; i < 4; ++i) {
      post("ZOLKR16", BytesOf(ReceiptOf(goods())), purchase_);
      post("ZOLKR22", BytesOf(IssueOf(goods())), consumption_);
    }
    const Binary16 length = Number() % 600;
    CallWith("ZOLKR01",
             {Spoilt("CALLER  "), Spoilt(Padded(kFileAccessPrograms[Below(17)].id, 8)),
              Spoilt(Padded("NEW", 44)), Spoilt(BytesOf(length)), Spoilt("  "), Spoilt("  ")});
    CallWith("ZOLKT03A", {});
    CallWith("ZOLKT10A", {Spoilt(Padded("WORK", 42))});
    CallWith("ZOLKT33A", {Spoilt(Padded("SUMMARY", 100))});
  }

  std::size_t finished_ = 0;
};

TEST_P(RandomParameters, CauseNoCrashNoHangAndNoStrayWrite) {
  Watch("PLOMA04", [&](Arguments) { ++finished_; });
  const std::string sound_area(BytesOf(area_));
  zolk_enter("TEST");
  for (int round = 0; round < 60; ++round) {
    // Each round spoils the sound copy afresh. Otherwise the damage would pile up, together with
    // whatever the programs wrote into the area.
    std::ranges::copy(Spoilt(sound_area), reinterpret_cast<char*>(&area_));
    for (const FileAccessProgram& program : kFileAccessPrograms) {
      for (int i = 0; i < 4; ++i) CallWith(program.id, RequestFor(program));
    }
    CallOthers();
  }
  zolk_leave();
  // A run whose calls were all turned away would prove little, so a fair number must have posted a
  // movement.
  EXPECT_GT(Movements().size(), 50);
}

// Seeds 0 to 5, each run as a test of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomParameters, testing::Range(0U, 6U));

}  // namespace
}  // namespace zolk::test
