// How the listing and posting programs call file-access programs, the module's and the suite's.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "records/catalogue_records.h"
#include "records/common_area.h"
#include "records/demand_records.h"
#include "records/posting_records.h"
#include "records/request.h"
#include "records/stock_records.h"
#include "suite/runtime.h"

namespace zolk {

// A program that makes requests. All of its clients share its request items, and the menu routine
// gets to see the status of the last request.
struct Caller {
  CommonArea& area;
  Request request;
};

struct ProgramName {
  char text[8];
};

// A record buffer, and the operations of one file-access program on it. `kKey` is the record's
// leading member, with which key 0 begins; `KeyBuffers` are the parameters that follow the record.
//
// A read that finds nothing leaves the buffer as it was, so defaults can be put there beforehand.
template <ProgramName kProgram, Layout Record, auto kKey, Layout... KeyBuffers>
class FileClient {
 public:
  using Key = std::remove_reference_t<decltype(std::declval<Record&>().*kKey)>;

  FileClient(const Caller& caller, OpenMode mode) : caller_(caller), mode_(mode) {}

  static const char* program() { return kProgram.text; }
  Record& record() { return record_; }

  Status GetEqual(const Key& key) { return ReadByPrimaryKey(Operation::kGetEqual, key); }

  Status GetGreaterOrEqual(const Key& key) {
    return ReadByPrimaryKey(Operation::kGetGreaterOrEqual, key);
  }

  // Starts a scan on a higher key path.
  template <int kPath>
  Status GetGreaterOrEqualOn(
      const std::tuple_element_t<kPath - 1, std::tuple<KeyBuffers...>>& key) {
    key_path_ = kPath;
    std::get<kPath - 1>(key_buffers_) = key;
    return Perform(Operation::kGetGreaterOrEqual);
  }

  Status GetNext() { return Perform(Operation::kGetNext); }
  Status Insert() { return Perform(Operation::kInsert); }
  Status Update() { return Perform(Operation::kUpdate); }
  Status Delete() { return Perform(Operation::kDelete); }

  // Leaves the key number and the open mode as the last request left them.
  void Close() {
    caller_.request.operation = Code(Operation::kClose);
    CallProgram();
  }

 private:
  Status ReadByPrimaryKey(Operation operation, const Key& key) {
    key_path_ = 0;
    record_.*kKey = key;
    return Perform(operation);
  }

  Status Perform(Operation operation) {
    caller_.request.Set(operation, key_path_, mode_);
    CallProgram();
    return caller_.request.GetStatus();
  }

  void CallProgram() {
    const Request& request = caller_.request;
    std::apply(
        [&](KeyBuffers&... key_buffers) {
          Call(program(), {&caller_.area, &request.operation, &record_, &key_buffers...,
                           &request.status, &request.key_number, &request.open_mode});
        },
        key_buffers_);
  }

  Caller caller_;
  OpenMode mode_;
  int key_path_ = 0;
  Record record_;
  std::tuple<KeyBuffers...> key_buffers_;
};

// clang-format off
using GoodsCatalogueFile = FileClient<ProgramName{"ZOLKA01"}, GoodsCatalogueRecord,
    &GoodsCatalogueRecord::article_key, Text<54>, Text<19>, Text<59>, Text<74>>;
using QuarterQuantityFile = FileClient<ProgramName{"ZOLKA02"}, FileA02Record,
    &FileA02Record::key, FileA02Record::KeyByArticle>;
using ArticlePriceFile = FileClient<ProgramName{"Zolka03"}, FileA03Record,
    &FileA03Record::key>;
using StockFile = FileClient<ProgramName{"Zolka05"}, StockRecord,
    &StockRecord::stock_key, Text<47>, ArticleLocationKey>;
using MovementFile = FileClient<ProgramName{"Zolka06"}, FileA06Record,
    &FileA06Record::stock_key>;
using DocumentQuantityFile = FileClient<ProgramName{"ZOLKA15"}, FileA15Record,
    &FileA15Record::key, Text<89>, Text<89>, FileA15Record::KeyByArticle>;
using DemandFile = FileClient<ProgramName{"ZOLKA17"}, FileA17Record,
    &FileA17Record::key>;
using PriceBatchFile = FileClient<ProgramName{"Zolka29"}, FileA29Record,
    &FileA29Record::key>;
using ArticleParameterFile = FileClient<ProgramName{"ZOLKA30"}, ArticleParameterRecord,
    &ArticleParameterRecord::article_key>;
using DatedBatchFile = FileClient<ProgramName{"Zolka34"}, FileA34Record,
    &FileA34Record::key>;

using AccountFile = FileClient<ProgramName{"DIRNA01"}, AccountRecord,
    &AccountRecord::key, Text<73>, Text<40>>;
using DocumentCounterFile = FileClient<ProgramName{"Dirna06"}, DocumentCounterRecord,
    &DocumentCounterRecord::key, Text<5>>;
using SystemLocationFile = FileClient<ProgramName{"VASKA05"}, SystemLocationRecord,
    &SystemLocationRecord::location_key, Text<29>>;
// clang-format on

}  // namespace zolk
