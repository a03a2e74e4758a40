// The right records that an access-control reader keeps: when a card may pass.
#pragma once

#include <optional>

#include "core/reader.hpp"

namespace qor {

struct Right {
  uint16_t span_begin;
  uint16_t span_end;
  uint8_t begin_hour;
  uint8_t begin_minute;
  uint8_t end_hour;
  uint8_t end_minute;
  ByteArray<7> days;  // not 0 for each day of the week on which the right holds
};

struct TypedRight {
  uint8_t type;
  ByteArray<11> record;
};

// The one type of TypedRight whose record the library knows.
struct CountedRight {
  Right right;
  uint8_t max_daily_counter;
};

Result<Right> read_right(Reader& reader, uint8_t index);
Status write_right(Reader& reader, uint8_t index, const Right& right);
Status erase_right(Reader& reader, uint8_t index);

Result<TypedRight> read_typed_right(Reader& reader, uint8_t index);
Status write_typed_right(Reader& reader, uint8_t index, uint8_t type, ByteView record);

// Nothing when the record is of another type.
Result<std::optional<CountedRight>> read_counted_right(Reader& reader, uint8_t index);
Status write_counted_right(Reader& reader, uint8_t index, const CountedRight& counted);

}  // namespace qor
