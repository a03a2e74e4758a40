// Cyclic redundancy checks: most significant bit first, no final XOR, and all ones at the start
// unless another start is named.
#pragma once

#include "base/bytes.hpp"

namespace qor {

// CRC-8/NRSC-5, polynomial 0x31.
uint8_t crc8(ByteView data);

// CRC-8/MIFARE-MAD, polynomial 0x1D, from 0xC7.
uint8_t mad_crc8(ByteView data);

// CRC-16/CCITT-FALSE, polynomial 0x1021.
uint16_t crc16(ByteView data);

}  // namespace qor
