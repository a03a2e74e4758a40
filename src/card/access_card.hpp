// What an access-control reader keeps about a card, apart from its rights.
#pragma once

#include "core/reader.hpp"

namespace qor {

using ValidityRecord = ByteArray<10>;

struct AccessCredit {
  int32_t amount;
  int32_t begin_year, begin_month, begin_day, begin_hour, begin_minute;
  int32_t end_year, end_month, end_day, end_hour, end_minute;
};

Result<ValidityRecord> read_validity(Reader& reader);
Status write_validity(Reader& reader, const ValidityRecord& record);

Result<uint8_t> read_access_card_type(Reader& reader);
Status write_access_card_type(Reader& reader, uint8_t type);

Result<uint16_t> read_daily_duration(Reader& reader);
Status write_daily_duration(Reader& reader, uint16_t duration);
Result<uint32_t> read_total_duration(Reader& reader);
Status write_total_duration(Reader& reader, uint32_t duration);

Result<uint16_t> read_access_card_number(Reader& reader);

Result<AccessCredit> read_access_credit(Reader& reader);
Status write_access_credit(Reader& reader, const AccessCredit& credit);

}  // namespace qor
