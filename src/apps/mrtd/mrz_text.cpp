#include "apps/mrtd/mrz_text.hpp"

#include <charconv>

#include "base/clock.hpp"

namespace qor::mrtd {
namespace {

constexpr uint32_t kExpiryPivot = 100;

// Nobody was born in a year that is still to come.
uint32_t birth_pivot() {
  using namespace std::chrono;
  const sys_days today{duration_cast<days>(Milliseconds{wall_clock_ms()})};
  return static_cast<int>(year_month_day{today}.year()) % 100;
}

Field text_field(std::string_view label, std::string_view key, std::string_view text) {
  const std::string value = fillers_to_blanks(text);
  return {label, key, text.size(), value, std::string{trim_blanks(value)}};
}

Field date_field(std::string_view label, std::string_view key, std::string_view date,
                 uint32_t pivot) {
  const std::string value = format_date(date, pivot);
  return {label, key, date.size(), value, value};
}

// Cuts the fields from a zone, each by its position.
struct Zone {
  std::string_view mrz;

  Field name(size_t start, size_t width) const {
    return text_field("Name of holder: ", "holder_name", mrz.substr(start, width));
  }
  Field number(size_t start) const {
    return text_field("Document number: ", "document_number", mrz.substr(start, 9));
  }
  Field number_extension(size_t start, size_t width) const {
    return text_field("Document number extension: ", "document_number_extension",
                      mrz.substr(start, width));
  }
  Field nationality(size_t start) const {
    return text_field("Nationality: ", "nationality", mrz.substr(start, 3));
  }
  Field birth(size_t start) const {
    return date_field("Date of birth (dd.MM.yyyy.): ", "date_of_birth",
                      mrz.substr(start, kDateLength), birth_pivot());
  }
  Field expiry(size_t start) const {
    return date_field("Date of expiry (dd.MM.yyyy.): ", "date_of_expiry",
                      mrz.substr(start, kDateLength), kExpiryPivot);
  }
  // A filler is a value here: unspecified.
  Field sex(size_t start) const {
    const std::string value{mrz.substr(start, 1)};
    return {"Sex: ", "sex", 1, value, value};
  }
  Field optional(size_t start, size_t width, std::string_view key = "optional_data") const {
    return text_field("Optional data: ", key, mrz.substr(start, width));
  }
};

}  // namespace

std::string fillers_to_blanks(std::string_view text) {
  std::string blanked{text};
  std::ranges::replace(blanked, kFiller, ' ');
  return blanked;
}

std::string_view trim_blanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string format_date(std::string_view date, uint32_t pivot) {
  const std::string_view year = date.substr(0, 2);
  uint32_t number = 0;  // stays 0 for a year that the issuer does not know: "<<"
  std::from_chars(year.data(), year.data() + year.size(), number);
  std::string text{date.substr(4, 2)};
  text.append(".").append(date.substr(2, 2)).append(".");
  return text.append(number > pivot ? "19" : "20").append(year).append(".");
}

Field document_code(std::string_view mrz) {
  return text_field("Document code: ", "document_code", mrz.substr(0, 2));
}

Field issuing_state(std::string_view mrz) {
  return text_field("Issuing State or organization: ", "issuing_state", mrz.substr(2, 3));
}

std::vector<Field> holder_fields(Format format, std::string_view mrz) {
  const Zone zone{mrz};
  if (format == Format::Td1) {
    // A filler in the place of its check digit says that the document number goes on.
    const bool long_number = mrz[14] == kFiller;
    return {zone.number(5),
            long_number ? zone.number_extension(15, 15) : zone.optional(15, 15),
            zone.birth(30),
            zone.sex(37),
            zone.expiry(38),
            zone.nationality(45),
            zone.optional(48, 11, "optional_data2"),
            zone.name(60, 30)};
  }
  // TD2 and TD3 differ only in the length of their two lines.
  const size_t line = mrz.size() / 2;
  return {zone.name(5, line - 5),
          zone.number(line),
          zone.nationality(line + 10),
          zone.birth(line + 13),
          zone.sex(line + 20),
          zone.expiry(line + 21),
          zone.optional(line + 28, format == Format::Td2 ? 7 : 14)};
}

std::string describe_mrz(Format format, std::string_view mrz, std::string_view separator) {
  std::string text;
  const auto add = [&](const Field& field) {
    text.append(field.label).append(field.value).append(separator);
  };
  add({.label = "eMRTD format: ", .value = "DG" + std::to_string(static_cast<int>(format))});
  Field code = document_code(mrz);
  if (code.value == "P ") code.value += "(ePassport)";
  add(code);
  add(issuing_state(mrz));
  std::ranges::for_each(holder_fields(format, mrz), add);
  return text;
}

}  // namespace qor::mrtd
