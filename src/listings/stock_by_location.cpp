// ZOLKT10A: a work file of what each location holds, with names in place of codes.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "fileaccess/client.h"
#include "listings/editing.h"
#include "records/listing_records.h"
#include "suite/output_file.h"
#include "suite/runtime.h"
#include "suite/usage_log.h"
#include "zolk/zolk.h"

namespace zolk {
namespace {

// Both in thousandths, and so is the quotient, rounded half up. A divisor of zero counts as 0.001.
std::int64_t ConvertQuantity(std::int64_t quantity, std::int64_t divisor) {
  return (quantity * kQuantityScale * 10 / std::max<std::int64_t>(divisor, 1) + 5) / 10;
}

// Only the zero that postings write counts: one with another sign half-byte is listed.
bool IsEmpty(const StockRecord& stock) {
  return stock.quantity_on_hand.bytes() == UnsignedPacked<13>(0).bytes();
}

class StockByLocation {
 public:
  explicit StockByLocation(const Caller& caller)
      : entity_code_(caller.area.entity_code),
        stock_(caller, OpenMode::kReadOnly),
        locations_(caller, OpenMode::kReadOnly),
        catalogue_(caller, OpenMode::kReadOnly),
        parameters_(caller, OpenMode::kReadOnly) {}

  void Run(const FilePath file_name) {
    OutputFile<StockByLocationRecord> work_file;
    work_file.OpenIndexed(file_name);
    const StockRecord& stock = stock_.record();
    for (Status status = stock_.GetGreaterOrEqual({entity_code_, "000", "00000"});
         status == Status::kSuccess && stock.stock_key.entity_code == entity_code_;
         status = stock_.GetNext()) {
      if (!IsEmpty(stock)) work_file.Write(Describe(stock));
    }
    work_file.Close();
  }

 private:
  StockByLocationRecord Describe(const StockRecord& stock) {
    const StockKey& key = stock.stock_key;
    const std::int64_t quantity = stock.quantity_on_hand.value();
    const Date& date = stock.last_movement_date;
    StockByLocationRecord row{
        .other_quantity_2 = stock.other_quantity_2.value(),
        .other_quantity_1 = stock.other_quantity_1.value(),
        .stock_level = stock.stock_level.value(),
        .average_price = stock.average_price.value(),
        .valuation_residue = stock.valuation_residue.value(),
        .last_movement_date = Join(date.day(), date.month(), date.year()),
        .quantity_text = EditQuantity(quantity),
        .stock_value =
            AmountOf(quantity, stock.average_price.value()) + stock.valuation_residue.value(),
    };

    row.key.location_name = LocationName(key.location_code);
    row.key.class_description =
        FindEntry({key.entity_code, key.class_code}, key.class_code.view()).description;
    const GoodsCatalogueRecord& article = FindEntry(key.article_key(), key.article_code.view());
    row.key.article_description = article.description;
    row.unit_text = article.unit_of_measure_area.Slice<10>();

    if (parameters_.GetEqual(key.article_key()) == Status::kSuccess) {
      const ArticleParameterRecord& parameters = parameters_.record();
      row.converted_quantity_text =
          EditQuantity(ConvertQuantity(quantity, parameters.conversion_divisor.value()));
      row.conversion_unit = parameters.conversion_unit;
    }
    return row;
  }

  // The stock is ordered by location, so one look-up serves many records. A location that is not
  // known goes by its code.
  const Text<25>& LocationName(const Text<3>& location_code) {
    if (last_location_code_ != location_code) {
      last_location_code_ = location_code;
      locations_.record().location_name = Text<25>(location_code.view());
      locations_.GetEqual({entity_code_, location_code});
    }
    return locations_.record().location_name;
  }

  // A class or an article that is not in the catalogue goes by its code, and has no unit.
  const GoodsCatalogueRecord& FindEntry(const ArticleKey& key, std::string_view code) {
    catalogue_.record() = {.description = Text<50>(code)};
    catalogue_.GetEqual(key);
    return catalogue_.record();
  }

  const Text<4> entity_code_;
  StockFile stock_;
  SystemLocationFile locations_;
  GoodsCatalogueFile catalogue_;
  ArticleParameterFile parameters_;
  std::optional<Text<3>> last_location_code_;
};

constinit RequestItems storage;

}  // namespace

extern "C" std::int32_t ZOLKT10A(void* area, void* file_name) {
  const ProgramFrame frame("ZOLKT10A", storage);
  const Caller caller{As<CommonArea>(area), storage.AsRequest()};
  UsageLog log(caller.area, "Zolkt10a");
  caller.area.running_program_name = "Zolkt10a";
  StockByLocation(caller).Run(As<FilePath>(file_name));
  return log.FinishProgram(caller.request);
}

}  // namespace zolk
