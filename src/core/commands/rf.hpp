// The RF field, and how the reader selects and talks to cards in it.
#pragma once

#include "core/reader.hpp"

namespace qor {

enum class FieldAction : uint8_t { Reset = 0, On = 1, Off = 2 };

struct RfSpeeds {
  uint8_t first;
  uint8_t second;
};

Status control_field(Reader& reader, FieldAction action);

Result<RfSpeeds> read_rf_speeds(Reader& reader);
Status write_rf_speeds(Reader& reader, RfSpeeds speeds);

// How many failed card selections the reader tolerates.
Result<uint8_t> read_bad_select_limit(Reader& reader);
Status write_bad_select_limit(Reader& reader, uint8_t count);

Status check_uid_changeable(Reader& reader);

}  // namespace qor
