#include "iso14443_4/desfire_host/crc.hpp"

#include <nfc/nfc.h>

namespace qor::desfire_host {

ByteArray<2> crc_a(ByteView data) {
  ByteArray<2> crc{0x63, 0x63};  // the initial value
  // libnfc reads a byte before it looks at the length. It writes to none, despite its prototype.
  if (!data.empty()) iso14443a_crc(const_cast<uint8_t*>(data.data()), data.size(), crc.data());
  return crc;
}

ByteArray<4> crc32(ByteView data) {
  constexpr uint32_t kReflectedPolynomial = 0xEDB88320;
  uint32_t crc = 0xFFFFFFFF;
  for (const uint8_t byte : data) {
    crc ^= byte;
    // No branch on the data, which is often a key.
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (kReflectedPolynomial & (0U - (crc & 1)));
  }
  return {low_byte(crc), low_byte(crc >> 8), low_byte(crc >> 16), low_byte(crc >> 24)};
}

}  // namespace qor::desfire_host
