// Look-ups in the tables of tags, countries and currencies. What is not listed gets the last row.
#pragma once

#include <algorithm>
#include <cstddef>

#include <qor/lowlevel/emv_tables.h>

namespace qor::emv {

template <class Row, size_t N, class Key>
const Row& find_row(const Row (&table)[N], Key Row::*key, uint32_t wanted) {
  return *std::find_if(table, table + N - 1, [&](const Row& row) { return row.*key == wanted; });
}

inline const QOR_EMV_TAG& tag_info(uint32_t tag) {
  return find_row(emv_tags, &QOR_EMV_TAG::tag, tag);
}

inline const QOR_COUNTRY& country(uint32_t numeric) {
  return find_row(iso3166_country_codes, &QOR_COUNTRY::numeric, numeric);
}

inline const QOR_CURRENCY& currency(uint32_t numeric) {
  return find_row(iso4217_currency_codes, &QOR_CURRENCY::numeric, numeric);
}

}  // namespace qor::emv
