#include "iso14443_4/desfire_host/byte_strings.hpp"

namespace qor::desfire_host {

void xor_into(ByteSpan target, ByteView mask) {
  for (size_t i = 0; i < std::min(target.size(), mask.size()); ++i) target[i] ^= mask[i];
}

void rotate_left(ByteSpan bytes, size_t count) {
  if (count < bytes.size()) std::rotate(bytes.begin(), bytes.subspan(count).begin(), bytes.end());
}

Bytes rotated_left(ByteView bytes, size_t count) {
  Bytes rotated = to_bytes(bytes);
  rotate_left(rotated, count);
  return rotated;
}

void shift_left(ByteSpan bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = low_byte(bytes[i] << 1 | (i + 1 < bytes.size() ? bytes[i + 1] >> 7 : 0));
  }
}

}  // namespace qor::desfire_host
