#include "base/crc.hpp"

#include <limits>

namespace qor {
namespace {

template <class T>
T crc(ByteView data, uint32_t polynomial, uint32_t remainder = std::numeric_limits<T>::max()) {
  constexpr int kWidth = std::numeric_limits<T>::digits;
  for (const uint32_t byte : data) {
    remainder ^= byte << (kWidth - 8);
    for (int bit = 0; bit < 8; ++bit) {
      remainder <<= 1;
      if (remainder >> kWidth != 0) remainder = static_cast<T>(remainder ^ polynomial);
    }
  }
  return static_cast<T>(remainder);
}

}  // namespace

uint8_t crc8(ByteView data) { return crc<uint8_t>(data, 0x31); }

uint8_t mad_crc8(ByteView data) { return crc<uint8_t>(data, 0x1D, 0xC7); }

uint16_t crc16(ByteView data) { return crc<uint16_t>(data, 0x1021); }

}  // namespace qor
