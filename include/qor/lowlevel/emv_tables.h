/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The names of EMV tags, countries and currencies. Each table ends in a row with the number 0,
 * which stands for everything that it does not list.
 */
#ifndef QOR_LOWLEVEL_EMV_TABLES_H
#define QOR_LOWLEVEL_EMV_TABLES_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** Only text, DOL and template change how an element is parsed. */
enum QOR_EMV_TYPE {
  QOR_EMV_TEXT = 10,
  QOR_EMV_LANGUAGE = 11,
  QOR_EMV_PAN = 12,
  QOR_EMV_COUNTRY = 16,
  QOR_EMV_CURRENCY = 17,
  QOR_EMV_DATE = 18,
  QOR_EMV_DF_NAME = 19,
  QOR_EMV_BINARY = 20,
  QOR_EMV_DOL = 21, /* a data object list: tags and lengths without values */
  QOR_EMV_TEMPLATE = 22
};

typedef struct QOR_EMV_TAG {
  uint32_t tag;
  const char *name;
  uint32_t type; /* a QOR_EMV_TYPE */
  uint8_t tag_length;
} QOR_EMV_TAG;

typedef struct QOR_COUNTRY {
  uint16_t numeric;
  const char *alpha2;
  const char *alpha3;
  const char *name; /* UTF-8 */
} QOR_COUNTRY;

typedef struct QOR_CURRENCY {
  uint16_t numeric;
  const char *alpha3;
  const char *name; /* UTF-8 */
} QOR_CURRENCY;

/** The tags that the parser knows, in no particular order. */
QOR_API extern const QOR_EMV_TAG emv_tags[153];

/** ISO 3166-1 and ISO 4217, by ascending number. */
QOR_API extern const QOR_COUNTRY iso3166_country_codes[250];
QOR_API extern const QOR_CURRENCY iso4217_currency_codes[159];

/** The index of a tag's row in `emv_tags`. */
QOR_API uint32_t findEmvTagIndex(uint32_t tag);

/** The index of a country's row in `iso3166_country_codes`. */
QOR_API uint32_t findCountryIndexByNumCode(uint32_t numeric);

/** The index of a currency's row in `iso4217_currency_codes`. */
QOR_API uint32_t findCurrencyIndexByNumCode(uint32_t numeric);

QOR_END_DECLS

#endif
