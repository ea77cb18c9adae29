// What there is to keep in stock, and where.
#pragma once

#include <cstddef>

#include "records/fields.h"

namespace zolk {

struct ArticleKey {
  Text<4> entity_code;
  Digits<5> class_code;
  Text<15> article_code;

  bool operator==(const ArticleKey&) const = default;
};

// A ledger account.
struct Account {
  Text<4> first_part;
  Text<2> second_part;
  Text<24> third_part;
};

// A class of goods or an article. A class has a blank article code, and so precedes its articles.
struct GoodsCatalogueRecord {
  ArticleKey article_key;
  Text<50> description;
  Text<25> short_description;
  Text<11> unit_of_measure_area;
  Account stock_account;
  Text<1> stock_indicator;  // "2" if the article is not kept in stock
  Filler<7> unused_1;
  Text<1> valuation_code;
  Account counter_account;
  Filler<21> unused_2;

  bool IsClassRecord() const { return article_key.article_code.IsBlank(); }
};
static_assert(sizeof(GoodsCatalogueRecord) == 200);
static_assert(offsetof(GoodsCatalogueRecord, unit_of_measure_area) == 99);
static_assert(offsetof(GoodsCatalogueRecord, stock_account) == 110);
static_assert(offsetof(GoodsCatalogueRecord, valuation_code) == 148);

// Valuation codes. An article with any other code is valued at the average price too.
inline constexpr Text<1> kByAveragePrice = "1";
inline constexpr Text<1> kByPriceBatches = "2";
inline constexpr Text<1> kByDatedBatches = "3";

// A second unit in which an article's quantity can be shown.
struct ArticleParameterRecord {
  ArticleKey article_key;
  Text<6> conversion_unit;
  UnsignedPacked<13> conversion_divisor;  // in thousandths
  Filler<21> unused;
};
static_assert(sizeof(ArticleParameterRecord) == 58);
static_assert(offsetof(ArticleParameterRecord, conversion_divisor) == 30);

struct LocationKey {
  Text<4> entity_code;
  Text<3> location_code;
};

struct LocationRecord {
  LocationKey location_key;
  Text<25> location_name;
  Filler<40> unused_1;
  Text<3> location_accounting_code;
  Filler<7> unused_2;
};
static_assert(sizeof(LocationRecord) == 82);
static_assert(offsetof(LocationRecord, location_accounting_code) == 72);

// A location as the system module's VASKA05 knows it.
struct SystemLocationRecord {
  LocationKey location_key;
  Text<25> location_name;
  Filler<472> unused;
};
static_assert(sizeof(SystemLocationRecord) == 504);

}  // namespace zolk
