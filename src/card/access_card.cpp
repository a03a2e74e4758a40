#include "card/access_card.hpp"

#include <ctime>
#include <utility>

#include "base/log.hpp"
#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kSetValidity{0x52};
constexpr Command kGetValidity{0x53};
constexpr Command kSetCardType{0x54};
constexpr Command kGetCardType{0x55};
constexpr Command kSetDailyDuration{0x56};
constexpr Command kGetDailyDuration{0x57};
constexpr Command kSetTotalDuration{0x58};
constexpr Command kGetTotalDuration{0x59};
constexpr Command kGetCardNumber{0x5A};
constexpr Command kGetCredit{0x5B};
constexpr Command kSetCredit{0x5C};

constexpr int32_t kFirstYear = 2000;
constexpr int32_t kLastYear = kFirstYear + 255;

bool fits_byte(int32_t value) { return std::in_range<uint8_t>(value); }

// Any date passes that the C library can place in time (it takes 31 April as 1 May) and that the
// reader's bytes hold as it is: a year it does not keep, or a field above 255, would come back as
// another date.
Result<Block> encode_date(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
  if (year < kFirstYear || year > kLastYear) return fail(QOR_PARAMETERS_ERROR);
  if (!fits_byte(month) || !fits_byte(day) || !fits_byte(hour) || !fits_byte(minute)) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  std::tm date{.tm_min = minute,
               .tm_hour = hour,
               .tm_mday = day,
               .tm_mon = static_cast<int>(month - 1),
               .tm_year = static_cast<int>(year - 1900)};
  if (std::mktime(&date) == -1) return fail(QOR_PARAMETERS_ERROR);
  return Block{}.u8(year - kFirstYear).u8(month).u8(day).u8(hour).u8(minute);
}

void log_credit_status(uint8_t use) {
  constexpr auto kRecords = static_cast<log::Level>(8);
  log::dp(kRecords,
          "use= 0x%02X : used= %d || valid= %d | equal= %d | diff_one= %d || use_hour= %d | "
          "use_minute=%d \n",
          use, use & 3, use >> 2 & 3, use >> 4 & 1, use >> 5 & 1, use >> 6 & 1, use >> 7);
}

}  // namespace

Result<ValidityRecord> read_validity(Reader& reader) {
  QOR_TRY(answer, query_strictly(reader, {kGetValidity}));
  return answer.fields().array<10>();
}

Status write_validity(Reader& reader, const ValidityRecord& record) {
  return reader.send({kSetValidity}, record, Final::Strict);
}

Result<uint8_t> read_access_card_type(Reader& reader) {
  QOR_TRY(intro, reader.command({kGetCardType}));
  return intro.val0();
}

Status write_access_card_type(Reader& reader, uint8_t type) {
  return status_of(reader.command({kSetCardType, type}));
}

Result<uint16_t> read_daily_duration(Reader& reader) {
  QOR_TRY(intro, reader.command({kGetDailyDuration}));
  return static_cast<uint16_t>(intro.val1() << 8 | intro.val0());
}

Status write_daily_duration(Reader& reader, uint16_t duration) {
  return status_of(reader.command(word_request(kSetDailyDuration, duration)));
}

Result<uint32_t> read_total_duration(Reader& reader) {
  QOR_TRY(answer, query_strictly(reader, {kGetTotalDuration}));
  return answer.fields().le32();
}

Status write_total_duration(Reader& reader, uint32_t duration) {
  return reader.send({kSetTotalDuration}, Block{}.le32(duration), Final::Strict);
}

Result<uint16_t> read_access_card_number(Reader& reader) {
  QOR_TRY(answer, query_strictly(reader, {kGetCardNumber}));
  return answer.fields().le16();
}

Result<AccessCredit> read_access_credit(Reader& reader) {
  QOR_TRY(answer, query_strictly(reader, {kGetCredit}));
  ByteReader fields = answer.fields();
  QOR_TRY(use, fields.u8());
  QOR_TRY(amount, fields.le32());
  QOR_TRY(begin, fields.fixed<5>());
  QOR_TRY(end, fields.fixed<5>());
  log_credit_status(use);
  // clang-format off
  return AccessCredit{static_cast<int32_t>(amount),
                      kFirstYear + begin[0], begin[1], begin[2], begin[3], begin[4],
                      kFirstYear + end[0], end[1], end[2], end[3], end[4]};
  // clang-format on
}

Status write_access_credit(Reader& reader, const AccessCredit& credit) {
  QOR_TRY(begin, encode_date(credit.begin_year, credit.begin_month, credit.begin_day,
                             credit.begin_hour, credit.begin_minute));
  QOR_TRY(end, encode_date(credit.end_year, credit.end_month, credit.end_day, credit.end_hour,
                           credit.end_minute));
  return reader.send({kSetCredit}, Block{}.le32(credit.amount).bytes(begin).bytes(end),
                     Final::Strict);
}

}  // namespace qor
