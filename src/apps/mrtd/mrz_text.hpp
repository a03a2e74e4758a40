// The fields of a machine-readable zone, as people read them.
#pragma once

#include <string>
#include <vector>

#include "apps/mrtd/mrz.hpp"

namespace qor::mrtd {

std::string fillers_to_blanks(std::string_view text);
std::string_view trim_blanks(std::string_view text);

// YYMMDD as "DD.MM.CCYY.". Years above the pivot are of the 1900s.
std::string format_date(std::string_view date, uint32_t pivot);

struct Field {
  std::string_view label;  // in the text form
  std::string_view key;    // in JSON
  size_t width;            // in the zone
  std::string value;
  std::string trimmed;  // without the blanks that fill it up
};

// `mrz` has the length of its format in all of these.
Field document_code(std::string_view mrz);
Field issuing_state(std::string_view mrz);
// The other fields, in the order of the zone.
std::vector<Field> holder_fields(Format format, std::string_view mrz);

// A line for each field.
std::string describe_mrz(Format format, std::string_view mrz, std::string_view separator);

// What ends a line when the caller has not said.
inline std::string_view separator_or_default(std::optional<std::string_view> separator) {
  return separator.value_or("\n");
}

}  // namespace qor::mrtd
