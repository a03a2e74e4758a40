// One of the exported buffers that keep an answer for a later call, together with its length.
#pragma once

#include <qor/lowlevel/javacard_state.h>

#include "base/bytes.hpp"

namespace qor::javacard {

struct Cache {
  std::span<uint8_t, QOR_JC_MAX_ANSWER> buffer;
  uint16_t& length;

  // The application can write to `length`, so it is not trusted either.
  ByteView bytes() const { return at_most(buffer, length); }
  void keep(ByteView answer) const { length = static_cast<uint16_t>(copy_bytes(answer, buffer)); }
};

}  // namespace qor::javacard
