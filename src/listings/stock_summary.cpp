// ZOLKT33A: a work file of the demand for each article, gathered from three files and priced. Every
// quantity that goes into it is also recorded, with its source, in file A17.
#include <cstddef>
#include <cstdint>

#include "fileaccess/client.h"
#include "records/listing_records.h"
#include "suite/output_file.h"
#include "suite/runtime.h"
#include "suite/usage_log.h"
#include "zolk/zolk.h"

namespace zolk {
namespace {

// Totals are kept in whole units, and are truncated after every addition.
std::int64_t AddToTotal(std::int64_t total, std::int64_t thousandths) {
  // The total is scaled up before the addition, so that the fraction of the sum is what the
  // division drops. With a scale of 1000, a total of 5 and an addition of 2700 give 7700 / 1000 =
  // 7. Fractions never build up: adding 600 twice to 0 leaves 0.
  return LowDigits<13>((total * kQuantityScale + thousandths) / kQuantityScale);
}

// Returns a zero-based index for the record's quarter groups: month "03" gives 0, "04" gives 1 and
// "12" gives 3.
std::size_t QuarterIndex(const Date& date) {
  const Digits<2> month = date.month();
  if (month < "04") return 0;
  if (month < "07") return 1;
  if (month < "10") return 2;
  return 3;
}

// The first two amounts less the last two, where each step's result loses its sign.
std::int64_t OpenQuantity(const FileA02Record::QuarterGroup& group) {
  const auto& [a, b, c, d] = group.amounts;
  // Each step has to pass through the unsigned item, because the dropped sign changes the next
  // step. Amounts of 2000, 1000, 5000 and 500 give 3000, then 2000 from -2000, then 1500, where
  // signed arithmetic would end at -2500.
  UnsignedPacked<13> open = a.value() + b.value();
  open = open.value() - c.value();
  open = open.value() - d.value();
  return open.value();
}

// Holds the open files of one run. Each article of the catalogue goes through three gathering
// passes, which add up its demand and record the sources on the way, and then through a price
// search. The loops read through references to the files' record areas, which every GetNext fills
// anew, so a value that is needed after the next read has to be copied first.
class StockSummary {
 public:
  explicit StockSummary(const Caller& caller)
      : area_(caller.area),
        catalogue_(caller, OpenMode::kReadOnly),
        quarters_(caller, OpenMode::kReadOnly),
        stock_(caller, OpenMode::kReadOnly),
        documents_(caller, OpenMode::kReadOnly),
        prices_(caller, OpenMode::kReadOnly),
        demand_(caller, OpenMode::kNormal) {}

  void Run(const FilePath& file_name) {
    const Text<4> entity_code = area_.entity_code;
    work_file_.OpenIndexed(file_name);
    GoodsCatalogueRecord last_class;
    const GoodsCatalogueRecord& entry = catalogue_.record();
    // The walk starts at the entity's lowest class and ends at the first record of another entity.
    // Any status but success ends it as well, and the work file is closed in either case.
    for (Status status = catalogue_.GetGreaterOrEqual({entity_code, "00000"});
         status == Status::kSuccess && entry.article_key.entity_code == entity_code;
         status = catalogue_.GetNext()) {
      if (entry.IsClassRecord()) {
        // A copy is needed here: `entry` refers to the catalogue's record area, which the next
        // read overwrites, while the description serves all the articles that follow in the class.
        last_class = entry;
      } else {
        // A class that has no record of its own has no description.
        const bool in_last_class =
            entry.article_key.class_code == last_class.article_key.class_code;
        Summarise(in_last_class ? last_class.description : Text<50>(), entry);
      }
    }
    work_file_.Close();
  }

 private:
  void Summarise(const Text<50>& class_description, const GoodsCatalogueRecord& article) {
    const ArticleKey& key = article.article_key;
    const std::int64_t quarter = GatherQuarter(key);
    // For an article with indicator "2" the stock file is not read at all, so it gets no records
    // of kind "03" either.
    const std::int64_t shortage = article.stock_indicator == "2" ? 0 : GatherShortage(key);
    const std::int64_t kind01 = GatherKind01(key);
    // The gathering has already recorded its sources by now. An article whose quantities are all
    // below one unit therefore gets no line here, though it may have demand records.
    if (quarter == 0 && shortage == 0 && kind01 == 0) return;

    const std::int64_t total = kind01 + quarter + shortage;
    const std::int64_t price = LowestPrice(key);
    // The totals are whole units and are scaled back up for the quantity fields, so a total of 7
    // is stored as 7000 at a scale of 1000. The amount is computed from the unscaled total.
    work_file_.Write({
        .key = {class_description, article.description},
        .unit_text = article.unit_of_measure_area.Slice<10>(),
        .kind01_quantity = kind01 * kQuantityScale,
        .quarter_quantity = quarter * kQuantityScale,
        .shortage_quantity = shortage * kQuantityScale,
        .total_quantity = total * kQuantityScale,
        .chosen_unit_price = price,
        .total_amount = Product(price, total),
    });
  }

  // Adds up the open quantities of the process date's quarter, over the article's records for the
  // current year. The year is part of the starting key, and the loop's own test on it stops the
  // scan before records of a later year.
  std::int64_t GatherQuarter(const ArticleKey& article) {
    const Date& today = area_.process_date;
    const FileA02Record& found = quarters_.record();
    std::int64_t total = 0;
    for (Status status = quarters_.GetGreaterOrEqualOn<1>(
             {article.entity_code, today.year(), article.class_code, article.article_code});
         status == Status::kSuccess && found.key.article_key() == article &&
         found.key.year <= today.year();
         status = quarters_.GetNext()) {
      const std::int64_t quantity = OpenQuantity(found.quarter_groups[QuarterIndex(today)]);
      // A record with nothing open in this quarter leaves no trace in the demand file.
      if (quantity == 0) continue;
      total = AddToTotal(total, quantity);
      RecordDemand(quantity, {.article_key = article,
                              .location_code = found.key.location_code,
                              .source_code = found.key.source_code,
                              .source_text = found.key.source_text,
                              .source_date = today,
                              .source_kind = "02"});
    }
    return total;
  }

  // Adds up what each location lacks to reach its stock level. Locations do not make up for one
  // another: if one lacks 3 units and another has 5 too many, the shortage is 3.
  std::int64_t GatherShortage(const ArticleKey& article) {
    const StockRecord& found = stock_.record();
    std::int64_t total = 0;
    for (Status status = stock_.GetGreaterOrEqualOn<2>({article, "000"});
         status == Status::kSuccess && found.stock_key.article_key() == article;
         status = stock_.GetNext()) {
      const std::int64_t missing = found.stock_level.value() - found.quantity_on_hand.value();
      if (missing <= 0) continue;
      total = AddToTotal(total, missing);
      // Only the whole units are recorded, as in the total: with a scale of 1000, a shortage of
      // 2700 is recorded as 2700 - 700 = 2000.
      RecordDemand(missing - missing % kQuantityScale,
                   {.article_key = article,
                    .location_code = found.stock_key.location_code,
                    .source_code = Text<15>::Filled('0'),
                    .source_text = "ALMACEN",
                    .source_date = area_.process_date,
                    .source_kind = "03"});
    }
    return total;
  }

  std::int64_t GatherKind01(const ArticleKey& article) {
    const FileA15Record& found = documents_.record();
    std::int64_t total = 0;
    for (Status status = documents_.GetGreaterOrEqualOn<3>({article});
         status == Status::kSuccess && found.key.stock_key.article_key() == article;
         status = documents_.GetNext()) {
      // The scan is bounded by the article alone, so records of other kinds turn up in it and are
      // passed over without ending it.
      if (found.record_kind != "01") continue;
      total = AddToTotal(total, found.record_amount.value());
      RecordDemand(UnsignedPacked<13>::TailOf(found.record_amount),
                   {.article_key = article,
                    .location_code = found.key.stock_key.location_code,
                    .source_code = found.key.source_code,
                    .source_text = found.key.source_text.Slice<10>(),
                    .source_date = found.key.record_date,
                    .source_kind = "01",
                    .source_subcode = found.key.source_subcode,
                    .source_number = found.key.source_number});
    }
    return total;
  }

  // Zero stands for no price, in a record as in the result.
  std::int64_t LowestPrice(const ArticleKey& article) {
    const FileA03Record& found = prices_.record();
    std::int64_t lowest = 0;
    for (Status status = prices_.GetGreaterOrEqual({article, "000"});
         status == Status::kSuccess && found.key.article_key == article;
         status = prices_.GetNext()) {
      const std::int64_t price = found.unit_price.value();
      // The first price that is not zero replaces the starting zero, and after that only a lower
      // one does. Prices of 0, 500 and 300 leave 0, 500 and 300 in turn.
      if (price != 0 && (lowest == 0 || price < lowest)) lowest = price;
    }
    return lowest;
  }

  // A source that an earlier call recorded keeps the quantity that it had then.
  void RecordDemand(const UnsignedPacked<13>& quantity, const FileA17Record::Key& key) {
    // The whole record is assigned, so nothing of the previous source stays behind. Key parts that
    // a caller leaves out, such as the subcode and number for kinds "02" and "03", take their
    // default values.
    demand_.record() = {.key = key,
                        .entry_quantity = quantity,
                        .user_stamp = area_.user_stamp(),
                        .insert_date = Now().date.value()};
    // The status is not used, and the totals do not depend on it: an article's line is the same
    // whether or not its sources were already recorded.
    demand_.Insert();
  }

  const CommonArea& area_;
  GoodsCatalogueFile catalogue_;
  QuarterQuantityFile quarters_;
  StockFile stock_;
  DocumentQuantityFile documents_;
  ArticlePriceFile prices_;
  DemandFile demand_;
  OutputFile<ArticleStockSummaryRecord> work_file_;
};

constinit RequestItems storage;

}  // namespace

extern "C" std::int32_t ZOLKT33A(void* area, void* file_name) {
  const ProgramFrame frame("ZOLKT33A", storage);
  const Caller caller{As<CommonArea>(area), storage.AsRequest()};
  UsageLog log(caller.area, "Zolkt33a");
  caller.area.running_program_name = "Zolkt33a";
  // The summary is a temporary, so its file objects are destroyed at the end of this statement,
  // before the usage log finishes the program.
  StockSummary(caller).Run(As<FilePath>(file_name));
  return log.FinishProgram(caller.request);
}

}  // namespace zolk
