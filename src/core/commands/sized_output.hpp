// For exports whose length argument is the room in a buffer on entry, and what was used on return.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor {

// What does not fit is QOR_BUFFER_OVERFLOW, with a length of 0.
inline Status store_sized(const Result<Bytes>& data, ByteSpan buffer, uint8_t& length) {
  if (data ? data->size() > buffer.size() : data.error() == QOR_BUFFER_OVERFLOW) {
    length = 0;
    return fail(QOR_BUFFER_OVERFLOW);
  }
  if (!data) return fail(data.error());
  length = low_byte(copy_bytes(*data, buffer));
  return {};
}

}  // namespace qor
