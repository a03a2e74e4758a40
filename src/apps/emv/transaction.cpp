#include "apps/emv/transaction.hpp"

#include <cinttypes>

#include "apps/emv/dol.hpp"
#include "apps/emv/tables.hpp"
#include "base/hex.hpp"
#include "base/text.hpp"

namespace qor::emv {
namespace {

constexpr size_t kMaxAmountSize = 9;  // what 64 bits hold

class LogRecord {
 public:
  LogRecord(const Node* entries, ByteView bytes) : entries_(entries), bytes_(bytes) {}

  // Empty when the card does not log it.
  Result<ByteView> field(Tag tag) const {
    const auto place = find_field(entries_, tag);
    if (!place) return ByteView{};
    ByteReader record{bytes_, EMV_ERR_READING_RECORD};
    QOR_CHECK(record.skip(place->offset));
    return record.take(place->length);
  }

  // The same for a field whose first `size` bytes count.
  Result<ByteView> field(Tag tag, size_t size) const {
    QOR_TRY(whole, field(tag));
    if (!whole.empty() && whole.size() < size) return fail(EMV_ERR_TAG_WRONG_SIZE);
    return at_most(whole, size);
  }

 private:
  const Node* entries_;
  ByteView bytes_;
};

std::string two_digits(ByteView field, size_t index) {
  return field.empty() ? "--" : to_hex(field.subspan(index, 1), LetterCase::Lower);
}

std::string date_text(ByteView date) {
  return two_digits(date, 2) + "." + two_digits(date, 1) + ".20" + two_digits(date, 0);
}

std::string time_text(ByteView time) {
  return two_digits(time, 0) + ":" + two_digits(time, 1) + ":" + two_digits(time, 2);
}

std::string amount_text(ByteView amount) {
  const uint64_t hundredths = from_bcd(amount);
  return format("%10" PRIu64 ".%02" PRIu64, hundredths / 100, hundredths % 100);
}

const char* currency_text(ByteView code) {
  return currency(static_cast<uint32_t>(from_bcd(code))).alpha3;
}

const char* country_text(ByteView code) {
  return code.empty() ? "---" : country(static_cast<uint32_t>(from_bcd(code))).alpha2;
}

}  // namespace

uint64_t from_bcd(ByteView bcd) {
  uint64_t number = 0;
  for (const uint8_t byte : bcd) number = (number * 10 + (byte >> 4)) * 10 + (byte & 0x0F);
  return number;
}

Result<std::string> describe_transaction(const Node* entries, ByteView record) {
  const LogRecord log{entries, record};
  QOR_TRY(counter, log.field(kTransactionCounter, 2));
  QOR_TRY(date, log.field(kTransactionDate, 3));
  QOR_TRY(time, log.field(kTransactionTime, 3));
  QOR_TRY(amount, log.field(kAmount));
  QOR_TRY(currency_code, log.field(kTransactionCurrency, 2));
  QOR_TRY(country_code, log.field(kTerminalCountry, 2));
  if (amount.size() > kMaxAmountSize) return fail(EMV_ERR_TAG_WRONG_SIZE);
  return format("ATCounter: %u\nDate: %s\nTime: %s\nAmount: %s\nCurrency: %s\nTerminal country: %s",
                big_endian(counter), date_text(date).c_str(), time_text(time).c_str(),
                amount_text(amount).c_str(), currency_text(currency_code),
                country_text(country_code));
}

}  // namespace qor::emv
