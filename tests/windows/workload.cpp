// Enters all 23 programs with seeded parameters, and writes a transcript that has to come out the
// same on every platform.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "records/demand_records.h"
#include "records/posting_records.h"
#include "tests/support/random_source.h"
#include "tests/windows/transcript.h"
#include "zolk/runtime.h"

namespace zolk::test {
namespace {

constexpr std::size_t kArticles = 120;
constexpr int kDays = 20;
constexpr int kPostingsADay = 300;

// Gives a parameter a buffer of its own, so whatever a program writes there leaves the record as
// it was.
template <Layout Record>
Bytes Copy(const Record& record) {
  return {BytesOf(record).begin(), BytesOf(record).end()};
}

// Two transcripts of a workload that got nowhere would agree too.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "zolk_workload: it does not hold that %s\n", what);
  zolk_end_run(EXIT_FAILURE);
}

// Sets up the articles, posts to them day by day and then puts requests to the file access
// programs. The seed is fixed, so the run repeats only while the draws keep their order; one draw
// more or less changes those that follow.
class Workload : RandomSource {
 public:
  Workload(CommonArea& area, Transcript& transcript)
      : RandomSource(1), area_(area), transcript_(transcript) {}

  void Run() {
    area_.process_date = 20260101;
    for (const LocationRecord& location : locations_) Insert("ZOLKA11", location);
    for (std::size_t number = 0; number < kArticles; ++number) EnterArticle(number);
    for (int day = 0; day < kDays; ++day) {
      // Two days in each month: day 0 is 20260101, day 1 is 20260102, day 2 is 20260201 and day 19
      // is 20261002. More than 24 days would run past month 12.
      area_.process_date = 20260101 + day / 2 * 100 + day % 2;
      for (int posting = 0; posting < kPostingsADay; ++posting) Post(Below(kArticles));
      if (day % 5 == 0) List(day);
    }
    for (const FileAccessProgram& program : kFileAccessPrograms) {
      Enter("ZOLKR01", {Copy(Text<8>("WORKLOAD")), Copy(Text<8>(program.id)), Copy(FileName("NEW")),
                        Copy(Binary16(static_cast<std::int64_t>(program.record_length))),
                        Copy(Binary16(4096)), Bytes(2)});
      for (int i = 0; i < 200; ++i) Enter(program.id, RequestFor(program));
    }
    List(kDays);

    Require(entered_.size() == 23, "every program is entered");
    for (const char code : kValuationCodes) {
      // A code without a single admitted issue reads as zero from the map and fails here too.
      Require(admitted_issues_[code] > 100, "issues of every valuation code are admitted");
    }
  }

 private:
  static constexpr std::string_view kValuationCodes = "1239";

  // The area goes first, so a program gets one argument more than there are parameters. The
  // buffers belong to this call and are returned with whatever the program wrote, for the caller
  // to check.
  std::vector<Bytes> Enter(const char* program, std::vector<Bytes> parameters) {
    std::vector<void*> arguments{&area_};
    Transcript::Fields fields;
    for (Bytes& parameter : parameters) {
      arguments.push_back(parameter.data());
      fields.emplace_back(parameter.data(), parameter.size());
    }
    const auto count = static_cast<std::int32_t>(arguments.size());
    // The program runs before NoteReturn starts, and fields only views the buffers, so the
    // transcript shows them as the program left them.
    transcript_.NoteReturn(program, zolk_call(program, arguments.data(), count), fields);
    entered_.insert(program);
    return parameters;
  }

  // The parameters are the operation, the record, the key buffers, then seven bytes that have to
  // come back as seven zero digits. With 4 key buffers those are at index 6.
  template <Layout Record>
  void Insert(const char* program, const Record& record, std::size_t key_buffers = 0) {
    std::vector parameters{Copy(Digits<5>(Code(Operation::kInsert))), Copy(record)};
    parameters.insert(parameters.end(), key_buffers, Copy(Text<kMaxKeyLength>()));
    parameters.insert(parameters.end(), {Bytes(7), Copy(Digits<4>(0)), Copy(Digits<3>(0))});
    Require(Enter(program, parameters).at(2 + key_buffers) == Copy(Digits<7>(0)),
            "an insert succeeds");
  }

  // Depends on the number alone, so Post can build the very article that EnterArticle stored.
  // Number 37 falls in class 4 and, as 37 % 4 is 1, has valuation code 2.
  static GoodsCatalogueRecord Article(std::size_t number) {
    const auto code = static_cast<std::int64_t>(number);
    return {.article_key = {"0001", 1 + code / 10, Digits<15>(code)},
            .description = Text<50>("A\xD1O " + std::to_string(number)),
            .unit_of_measure_area = "PIEZA",
            .stock_account = {"1301", "01", "STOCK"},
            .valuation_code = Text<1>::Filled(kValuationCodes[number % kValuationCodes.size()]),
            .counter_account = {"5102", "02", "EXPENSE"}};
  }

  // Every third article has figures up to the full width of their fields; the others' stay small
  // enough for most of their issues to be covered.
  std::int64_t Figure(std::size_t article, std::size_t width) {
    return Number(article % 3 == 0 ? width : 5);
  }

  std::int64_t SignedFigure(std::size_t article, std::size_t width) {
    // The figure is drawn before the sign; about one in eight is turned negative.
    const std::int64_t figure = Figure(article, width);
    return Below(8) == 0 ? -figure : figure;
  }

  void EnterArticle(std::size_t number) {
    const GoodsCatalogueRecord article = Article(number);
    const ArticleKey& key = article.article_key;
    const StockKey stock_key{"0001", "001", key.class_code, key.article_code};
    // The class record goes in ahead of the first article of its class. Numbers 0, 20 and 40 give
    // classes 1, 3 and 5.
    if (number % 20 == 0) {  // every other class has no record
      Insert("ZOLKA01", GoodsCatalogueRecord{{"0001", key.class_code}, article.description}, 4);
    }
    Insert("ZOLKA01", article, 4);
    Insert("ZOLKA30", ArticleParameterRecord{key, "CAJA", Figure(number, 13)});
    Insert("ZOLKA05", StockRecord{.stock_key = stock_key, .stock_level = Figure(number, 13)}, 2);
    Insert("ZOLKA15",
           FileA15Record{{stock_key, area_.process_date}, "01", SignedFigure(number, 17)}, 3);

    FileA02Record quarters{{"0001", "2026", "001", "PLAN", {}, key.class_code, key.article_code}};
    for (auto& group : quarters.quarter_groups) {
      for (auto& amount : group.amounts) amount = SignedFigure(number, 13);
    }
    Insert("ZOLKA02", quarters, 1);
  }

  // Draws stand in declarations and braced lists, which are evaluated in the order written, as
  // function arguments need not be. The list of prices is built in full before one is picked, so
  // its SignedFigure is drawn even when the price is 0 or 333.
  void Post(std::size_t number) {
    const GoodsCatalogueRecord article = Article(number);
    const LocationRecord& location = locations_[Below(std::size(locations_))];
    const MovementTypeRecord type{.entity_code = "0001",
                                  .movement_class = Digits<2>(Below(10) == 0 ? 4 : 1),
                                  .movement_subclass = "02",
                                  .accounting_switch = Digits<1>(Below(10) == 0 ? 2 : 1),
                                  .debit_credit_indicator = Digits<1>(Below(2) == 0 ? 2 : 1)};
    // No price, one that recurs, or any.
    const std::int64_t price =
        std::array<std::int64_t, 3>{0, 333, SignedFigure(number, 15)}[Below(3)];
    const std::int64_t quantity = SignedFigure(number, 16);
    const std::int64_t amount = SignedFigure(number, 15);
    const auto post = [&](const char* program, const auto& record) {
      Enter(program, {Copy(record), Copy(type), Copy(location), Copy(article)});
    };

    if (Below(2) == 0) {
      const ArticleKey& key = article.article_key;
      post("ZOLKR16",
           StockReceiptRecord{key.class_code, key.article_code, {}, quantity, price, amount});
    } else {
      // Cleared first, so that a number found after the call comes from this issue. Only issues
      // that leave it at zero count as admitted.
      area_.message_number = 0;
      post("ZOLKR22", StockIssueRecord{.given_amount = amount,
                                       .issue_quantity = quantity,
                                       .unit_price = price,
                                       .location_code = location.location_key.location_code});
      if (area_.message_number.value() == 0) ++admitted_issues_[article.valuation_code[0]];
    }
  }

  // The day goes into the names, so that each round of listings has its own. Run passes kDays for
  // the last round, a number that no day has.
  void List(int day) {
    Enter("ZOLKT03A", {});
    Enter("ZOLKT10A", {Copy(FilePath("STOCK " + std::to_string(day)))});
    Enter("ZOLKT33A", {Copy(Text<100>("SUMMARY " + std::to_string(day)))});
  }

  CommonArea& area_;
  Transcript& transcript_;
  const LocationRecord locations_[2] = {{{"0001", "001"}, "CENTRAL"}, {{"0001", "002"}, "NORTE"}};
  std::set<std::string> entered_;
  std::map<char, int> admitted_issues_;
};

}  // namespace
}  // namespace zolk::test

// The transcript starts listening once the installation has started and before the workload is
// entered. It is finished only after zolk_stop, so that calls heard while stopping are written
// too.
int main(int argc, char** argv) {
  using namespace zolk::test;
  Require(argc == 3, "a new folder and a file for the transcript are named");
  const auto area = std::make_unique<zolk::CommonArea>();
  Require(zolk_start(argv[1], area.get()) == 0, "the installation starts");
  Transcript transcript(argv[2], *area);
  zolk_enter("WORKLOAD");
  Workload(*area, transcript).Run();
  zolk_leave();
  zolk_stop();
  Require(transcript.Finish(), "the transcript is written");
}
