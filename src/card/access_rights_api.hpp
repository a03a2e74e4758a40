// The C shape of the one getter that can succeed without a value.
#pragma once

#include "card/access_rights.hpp"

namespace qor {

struct CountedRightOutputs {
  uint16_t& span_begin;
  uint16_t& span_end;
  uint8_t& begin_hour;
  uint8_t& begin_minute;
  uint8_t& end_hour;
  uint8_t& end_minute;
  ByteSpan days;
  uint8_t& max_daily_counter;
};

inline Status get_counted_right(Reader& reader, uint8_t index, const CountedRightOutputs& out) {
  QOR_TRY(counted, read_counted_right(reader, index));
  if (!counted) return {};
  const Right& right = counted->right;
  out.span_begin = right.span_begin;
  out.span_end = right.span_end;
  out.begin_hour = right.begin_hour;
  out.begin_minute = right.begin_minute;
  out.end_hour = right.end_hour;
  out.end_minute = right.end_minute;
  copy_bytes(right.days, out.days);
  out.max_daily_counter = counted->max_daily_counter;
  return {};
}

}  // namespace qor
