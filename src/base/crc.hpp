// Cyclic redundancy checks: most significant bit first, all ones at the start, no final XOR.
#pragma once

#include "base/bytes.hpp"

namespace qor {

// CRC-8/NRSC-5, polynomial 0x31.
uint8_t crc8(ByteView data);

// CRC-16/CCITT-FALSE, polynomial 0x1021.
uint16_t crc16(ByteView data);

}  // namespace qor
