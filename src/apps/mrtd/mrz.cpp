#include "apps/mrtd/mrz.hpp"

#include <string>

#include "base/ascii.hpp"

namespace qor::mrtd {
namespace {

constexpr size_t kNumberLength = 9;

// A field that is followed by its check digit.
struct Checked {
  size_t start;
  size_t length;

  std::string_view text(std::string_view mrz) const { return mrz.substr(start, length); }
  std::string with_digit(std::string_view mrz) const {
    return std::string{mrz.substr(start, length + 1)};
  }
  char digit(std::string_view mrz) const { return mrz[start + length]; }
  bool holds(std::string_view mrz) const { return has_check_digit(text(mrz), digit(mrz)); }
};

// The three fields that every format has.
struct KeyFields {
  Checked number;
  Checked birth;
  Checked expiry;

  bool dates_hold(std::string_view mrz) const {
    return is_numeric(birth.text(mrz)) && is_numeric(expiry.text(mrz)) && birth.holds(mrz) &&
           expiry.holds(mrz);
  }
  bool hold(std::string_view mrz) const { return number.holds(mrz) && dates_hold(mrz); }
};

constexpr KeyFields kTd1{{5, kNumberLength}, {30, kDateLength}, {38, kDateLength}};
constexpr KeyFields kLowerLine{{0, kNumberLength}, {13, kDateLength}, {21, kDateLength}};
constexpr Checked kPersonalNumber{28, 14};

// A TD1 number of more than 9 characters has a filler in the place of its check digit. Its other
// characters open the optional data, followed by the check digit over the whole number and a
// filler.
bool long_number_holds(std::string_view mrz) {
  const Checked& number = kTd1.number;
  if (number.digit(mrz) != kFiller) return false;
  const std::string_view optional_data = mrz.substr(number.start + number.length + 1, 15);
  const size_t end = optional_data.find(kFiller);
  if (end == std::string_view::npos || end < 2) return false;
  const std::string whole = std::string{number.text(mrz)}.append(optional_data.substr(0, end - 1));
  return has_check_digit(whole, optional_data[end - 1]);
}

Result<unsigned> value_of(char character) {
  if (ascii::is_digit(character)) return character - '0';
  if (ascii::is_upper(character)) return character - 'A' + 10;
  if (character == kFiller) return 0;
  return fail(MRTD_MRZ_CHECK_ERROR);
}

Status require(bool condition) {
  if (!condition) return fail(MRTD_MRZ_CHECK_ERROR);
  return {};
}

// All but the personal number's own check digit.
bool lower_line_holds(std::string_view line) {
  const std::string composite =
      kLowerLine.number.with_digit(line) + kLowerLine.birth.with_digit(line) +
      kLowerLine.expiry.with_digit(line) + kPersonalNumber.with_digit(line);
  return kLowerLine.hold(line) && has_check_digit(composite, line.back());
}

Status append_checked(Bytes& key, std::string_view field, size_t width) {
  QOR_TRY(digit, check_digit(field));  // fillers count as 0, so they leave it as it is
  append(key, as_bytes(field));
  key.resize(key.size() + width - field.size(), kFiller);
  key.push_back(low_byte('0' + digit));
  return {};
}

}  // namespace

std::optional<Format> format_of_length(size_t length) {
  if (length == kTd1Length) return Format::Td1;
  if (length == kTd2Length) return Format::Td2;
  if (length == kTd3Length) return Format::Td3;
  return std::nullopt;
}

Result<Format> detect_format(std::string_view mrz) {
  const auto format = format_of_length(mrz.size());
  if (format == Format::Td1 && (mrz.starts_with("ID") || mrz.starts_with("IR"))) return Format::Td1;
  if (format == Format::Td2 && mrz.find_first_of("IAC") == 0) return Format::Td2;
  if (format == Format::Td3 && mrz.starts_with('P')) return Format::Td3;
  return fail(MRTD_MRZ_CHECK_ERROR);
}

bool is_numeric(std::string_view text) { return std::ranges::all_of(text, ascii::is_digit); }

Result<uint8_t> check_digit(std::string_view text) {
  constexpr std::array<unsigned, 3> kWeights{7, 3, 1};
  unsigned digit = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    QOR_TRY(value, value_of(text[i]));
    digit = (digit + value * kWeights[i % kWeights.size()]) % 10;
  }
  return low_byte(digit);
}

bool has_check_digit(std::string_view text, char digit) {
  const auto expected = check_digit(text);
  return expected && digit == '0' + *expected;
}

Status check_mrz(std::string_view mrz) {
  QOR_TRY(format, detect_format(mrz));
  if (format == Format::Td2) return fail(QOR_NOT_IMPLEMENTED);
  return format == Format::Td1 ? check_td1(mrz) : check_td3(mrz);
}

Status check_td1(std::string_view mrz) {
  QOR_CHECK(require(mrz.size() == kTd1Length));
  const std::string_view optional_data = mrz.substr(15, 15);
  const std::string_view optional_data2 = mrz.substr(48, 11);
  const std::string composite = kTd1.number.with_digit(mrz).append(optional_data) +
                                kTd1.birth.with_digit(mrz) +
                                kTd1.expiry.with_digit(mrz).append(optional_data2);
  const bool number_holds = kTd1.number.holds(mrz) || long_number_holds(mrz);
  return require(number_holds && kTd1.dates_hold(mrz) && has_check_digit(composite, mrz[59]));
}

Status check_td3(std::string_view mrz) {
  return require(mrz.size() == kTd3Length && lower_line_holds(mrz.substr(kTd3LineLength)));
}

Status check_td3_lower_line(std::string_view line) {
  QOR_CHECK(require(line.size() == kTd3LineLength && lower_line_holds(line)));
  const char digit = kPersonalNumber.digit(line);
  return require(has_check_digit(kPersonalNumber.text(line), digit == kFiller ? '0' : digit));
}

Result<ProtoKey> proto_key(std::string_view number, std::string_view birth,
                           std::string_view expiry) {
  if (birth.size() != kDateLength || expiry.size() != kDateLength ||
      number.size() > kNumberLength) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  Bytes text;
  QOR_CHECK(append_checked(text, number, kNumberLength));
  QOR_CHECK(append_checked(text, birth, kDateLength));
  QOR_CHECK(append_checked(text, expiry, kDateLength));
  ProtoKey key;
  copy_bytes(text, key);
  return key;
}

Result<ProtoKey> proto_key_of_lower_line(std::string_view line) {
  if (line.size() != kTd3LineLength) return fail(QOR_PARAMETERS_ERROR);
  return proto_key(kLowerLine.number.text(line), kLowerLine.birth.text(line),
                   kLowerLine.expiry.text(line));
}

}  // namespace qor::mrtd
