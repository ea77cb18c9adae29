// The seventeen file-access programs: a profile and an entry point for each.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "fileaccess/engine.h"
#include "records/catalogue_records.h"
#include "records/demand_records.h"
#include "records/file_keys.h"
#include "records/other_records.h"
#include "records/stock_records.h"
#include "suite/runtime.h"
#include "zolk/zolk.h"

namespace zolk {
namespace {

// Turns a member into its byte range. The declval is never evaluated, so no record is built, and a
// nested path such as key.text works as well. Because offset and size come from the record type, a
// field that moves or grows takes its range along.
#define ZOLK_FIELD(Record, member) \
  FieldSpan { offsetof(Record, member), sizeof(std::declval<Record>().member) }

// Reaches the engine through cleaned_texts of kGoodsCatalogue. A text field added to the record is
// not covered until it is listed here. Both accounts are listed part by part, so only the bytes of
// the named parts fall under the table.
constexpr FieldSpan kGoodsCatalogueTexts[] = {
    ZOLK_FIELD(GoodsCatalogueRecord, description),
    ZOLK_FIELD(GoodsCatalogueRecord, short_description),
    ZOLK_FIELD(GoodsCatalogueRecord, unit_of_measure_area),
    ZOLK_FIELD(GoodsCatalogueRecord, stock_account.first_part),
    ZOLK_FIELD(GoodsCatalogueRecord, stock_account.second_part),
    ZOLK_FIELD(GoodsCatalogueRecord, stock_account.third_part),
    ZOLK_FIELD(GoodsCatalogueRecord, counter_account.first_part),
    ZOLK_FIELD(GoodsCatalogueRecord, counter_account.second_part),
    ZOLK_FIELD(GoodsCatalogueRecord, counter_account.third_part),
};
// Eight separate ranges, so bytes that may lie between the texts stay out of them.
constexpr FieldSpan kFileA04Texts[] = {
    ZOLK_FIELD(FileA04Record, text_1), ZOLK_FIELD(FileA04Record, text_2),
    ZOLK_FIELD(FileA04Record, text_3), ZOLK_FIELD(FileA04Record, text_4),
    ZOLK_FIELD(FileA04Record, text_5), ZOLK_FIELD(FileA04Record, text_6),
    ZOLK_FIELD(FileA04Record, text_7), ZOLK_FIELD(FileA04Record, text_8),
};
constexpr FieldSpan kLocationTexts[] = {ZOLK_FIELD(LocationRecord, location_name)};
// The one table whose path leads through a record's key, so a change to these bytes changes key
// bytes too. Its profile, kFileA16, is also the one that sets cleans_before_delete.
constexpr FieldSpan kFileA16Texts[] = {ZOLK_FIELD(FileA16Record, key.text)};
constexpr FieldSpan kArticleParameterTexts[] = {
    ZOLK_FIELD(ArticleParameterRecord, conversion_unit)};

#undef ZOLK_FIELD

// A profile is constant data of static lifetime, which lets Serve take it as a template argument.
// Its initializers must follow the order in which FileAccessProfile declares its members, or they
// do not compile; members left out keep their defaults. The record length comes from sizeof, so a
// change in the struct's size changes the length the engine is given.
constexpr FileAccessProfile kGoodsCatalogue{
    .program_id = "ZOLKA01",
    .name_text = "zolka01",
    .revision = Revision::kB,
    .record_length = sizeof(GoodsCatalogueRecord),
    .keys = file_keys::kA01,
    .cleaned_texts = kGoodsCatalogueTexts,
};

// The key table is shared: kKnownFiles in file_creation.cpp uses file_keys::kA02 for ZOLKA07 as
// well, so changing it also changes how that file is created.
constexpr FileAccessProfile kFileA02{
    .program_id = "ZOLKA02",
    .revision = Revision::kB,
    .record_length = sizeof(FileA02Record),
    .keys = file_keys::kA02,
};

constexpr FileAccessProfile kArticlePrices{
    .program_id = "ZOLKA03",
    .revision = Revision::kA,
    .record_length = sizeof(FileA03Record),
    .keys = file_keys::kA03,
};

constexpr FileAccessProfile kFileA04{
    .program_id = "ZOLKA04",
    .name_text = "zolka04",
    .revision = Revision::kA,
    .record_length = sizeof(FileA04Record),
    .keys = file_keys::kA04,
    .cleaned_texts = kFileA04Texts,
};

// The only profile that sets handles_conflicts_on_every_path; the other sixteen leave it at its
// default.
constexpr FileAccessProfile kStock{
    .program_id = "ZOLKA05",
    .revision = Revision::kA,
    .record_length = sizeof(StockRecord),
    .keys = file_keys::kA05,
    .handles_conflicts_on_every_path = true,
};

constexpr FileAccessProfile kMovements{
    .program_id = "ZOLKA06",
    .revision = Revision::kA,
    .record_length = sizeof(FileA06Record),
    .keys = file_keys::kA06,
};

constexpr FileAccessProfile kLocations{
    .program_id = "ZOLKA11",
    .revision = Revision::kB,
    .record_length = sizeof(LocationRecord),
    .keys = file_keys::kA11,
    .cleaned_texts = kLocationTexts,
};

constexpr FileAccessProfile kFileA15{
    .program_id = "ZOLKA15",
    .revision = Revision::kB,
    .record_length = sizeof(FileA15Record),
    .keys = file_keys::kA15,
};

constexpr FileAccessProfile kFileA16{
    .program_id = "ZOLKA16",
    .revision = Revision::kB,
    .record_length = sizeof(FileA16Record),
    .keys = file_keys::kA16,
    .cleaned_texts = kFileA16Texts,
    .cleans_before_delete = true,
};

constexpr FileAccessProfile kFileA17{
    .program_id = "ZOLKA17",
    .revision = Revision::kB,
    .record_length = sizeof(FileA17Record),
    .keys = file_keys::kA17,
};

constexpr FileAccessProfile kPriceBatches{
    .program_id = "ZOLKA29",
    .revision = Revision::kA,
    .record_length = sizeof(FileA29Record),
    .keys = file_keys::kA29,
};

constexpr FileAccessProfile kArticleParameters{
    .program_id = "ZOLKA30",
    .name_text = "zolka30",
    .revision = Revision::kB,
    .record_length = sizeof(ArticleParameterRecord),
    .keys = file_keys::kA30,
    .cleaned_texts = kArticleParameterTexts,
};

// kKnownFiles in file_creation.cpp has no entry for ZOLKA32. When ZOLKR01 does the work itself for
// this id, it creates nothing and still answers kResultYes, so that answer does not prove that the
// file exists.
constexpr FileAccessProfile kFileA32{
    .program_id = "ZOLKA32",
    .revision = Revision::kB,
    .record_length = sizeof(FileA32Record),
    .keys = file_keys::kA32,
};

// Not in kKnownFiles either, so the same holds for ZOLKA34 as for ZOLKA32.
constexpr FileAccessProfile kDatedBatches{
    .program_id = "ZOLKA34",
    .revision = Revision::kA,
    .record_length = sizeof(FileA34Record),
    .keys = file_keys::kA34,
};

constexpr FileAccessProfile kFileA35{
    .program_id = "ZOLKA35",
    .revision = Revision::kA,
    .record_length = sizeof(FileA35Record),
    .keys = file_keys::kA35,
};

constexpr FileAccessProfile kFileA96{
    .program_id = "ZOLKA96",
    .revision = Revision::kB,
    .record_length = sizeof(FileA96Record),
    .keys = file_keys::kA96,
};

// The only profile that names a creation_routine. ZOLKA99 is also absent from kKnownFiles, so
// ZOLKR01's own code would create nothing for it.
constexpr FileAccessProfile kFileA99{
    .program_id = "ZOLKA99",
    .revision = Revision::kB,
    .record_length = sizeof(FileA99Record),
    .keys = file_keys::kA99,
    .creation_routine = "GOTRR01",
};

// Shared body of all the entry points. The profile is a template argument and not a parameter, so
// the compiler makes one function for each profile, and with it one separate set of static
// storage. Two entry points given the same profile would share that storage.
template <const FileAccessProfile& kProfile>
std::int32_t Serve(const FileAccessParameters& parameters) {
  // Lives from one call of the program to the next. With constinit, an initializer that had to run
  // at run time would be a compile error, so the first call needs no set-up step here.
  static constinit FileAccessStorage storage;
  // Named, so that it lasts until the engine has returned; an unnamed temporary would be gone
  // before RunFileAccess starts.
  const ProgramFrame frame(kProfile.program_id, storage);
  return RunFileAccess(kProfile, storage, parameters);
}

}  // namespace

extern "C" {

// C linkage exports the plain name, without the namespace or the parameter types. The linker
// therefore cannot notice a caller whose parameter list differs, and the order and number of the
// pointers must stay as callers pass them. The number of key pointers varies between the programs,
// from none to the four taken here.
int32_t ZOLKA01(void* area, void* operation, void* record, void* key_1, void* key_2, void* key_3,
                void* key_4, void* status, void* key_number, void* open_mode) {
  return Serve<kGoodsCatalogue>(
      {area, operation, record, {key_1, key_2, key_3, key_4}, status, key_number, open_mode});
}

int32_t ZOLKA02(void* area, void* operation, void* record, void* key_1, void* status,
                void* key_number, void* open_mode) {
  return Serve<kFileA02>({area, operation, record, {key_1}, status, key_number, open_mode});
}

// No key pointers, so status follows the record directly. The empty braces in the call hold the
// place of the keys; without them the pointers after the record would no longer line up with their
// members.
int32_t ZOLKA03(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kArticlePrices>({area, operation, record, {}, status, key_number, open_mode});
}

int32_t ZOLKA04(void* area, void* operation, void* record, void* key_1, void* status,
                void* key_number, void* open_mode) {
  return Serve<kFileA04>({area, operation, record, {key_1}, status, key_number, open_mode});
}

// Two keys, passed on in parameter order. As all parameters are void pointers, a swapped pair
// would still compile.
int32_t ZOLKA05(void* area, void* operation, void* record, void* key_1, void* key_2, void* status,
                void* key_number, void* open_mode) {
  return Serve<kStock>({area, operation, record, {key_1, key_2}, status, key_number, open_mode});
}

int32_t ZOLKA06(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kMovements>({area, operation, record, {}, status, key_number, open_mode});
}

int32_t ZOLKA11(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kLocations>({area, operation, record, {}, status, key_number, open_mode});
}

int32_t ZOLKA15(void* area, void* operation, void* record, void* key_1, void* key_2, void* key_3,
                void* status, void* key_number, void* open_mode) {
  return Serve<kFileA15>(
      {area, operation, record, {key_1, key_2, key_3}, status, key_number, open_mode});
}

int32_t ZOLKA16(void* area, void* operation, void* record, void* key_1, void* key_2, void* key_3,
                void* status, void* key_number, void* open_mode) {
  // ZOLKA15 has the same parameter list, so the template argument alone decides which file is
  // served; the compiler would accept the wrong profile here.
  return Serve<kFileA16>(
      {area, operation, record, {key_1, key_2, key_3}, status, key_number, open_mode});
}

int32_t ZOLKA17(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kFileA17>({area, operation, record, {}, status, key_number, open_mode});
}

int32_t ZOLKA29(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kPriceBatches>({area, operation, record, {}, status, key_number, open_mode});
}

int32_t ZOLKA30(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kArticleParameters>({area, operation, record, {}, status, key_number, open_mode});
}

int32_t ZOLKA32(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kFileA32>({area, operation, record, {}, status, key_number, open_mode});
}

int32_t ZOLKA34(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kDatedBatches>({area, operation, record, {}, status, key_number, open_mode});
}

int32_t ZOLKA35(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kFileA35>({area, operation, record, {}, status, key_number, open_mode});
}

int32_t ZOLKA96(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode) {
  return Serve<kFileA96>({area, operation, record, {}, status, key_number, open_mode});
}

// One key pointer, as in ZOLKA02 and ZOLKA04, so status is the fifth argument and not the fourth.
int32_t ZOLKA99(void* area, void* operation, void* record, void* key_1, void* status,
                void* key_number, void* open_mode) {
  return Serve<kFileA99>({area, operation, record, {key_1}, status, key_number, open_mode});
}

}  // extern "C"

}  // namespace zolk
