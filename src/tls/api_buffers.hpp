// The two ways in which the exports of this layer deliver bytes.
#pragma once

#include "base/heap.hpp"
#include "base/result.hpp"

namespace qor::tls::api {

// A buffer for VXFree(), or null and length 0 for a failure.
inline uint8_t* hand_out(const Result<Bytes>& bytes, uint32_t& length) {
  length = 0;
  if (!bytes) return nullptr;
  uint8_t* copy = heap_copy(*bytes);
  length = static_cast<uint32_t>(bytes->size());
  return copy;
}

// False, with nothing written, when the bytes do not fit.
inline bool store(ByteView bytes, ByteSpan to, uint32_t& length) {
  if (bytes.size() > to.size()) return false;
  length = static_cast<uint32_t>(copy_bytes(bytes, to));
  return true;
}

}  // namespace qor::tls::api
