// The CRCs inside DESFire cryptograms, least significant byte first. Neither is inverted at the
// end, so the CRC of a message followed by its own CRC is all zeros.
#pragma once

#include "base/bytes.hpp"

namespace qor::desfire_host {

// ISO/IEC 14443-3.
ByteArray<2> crc_a(ByteView data);

// CRC-32/JAMCRC.
ByteArray<4> crc32(ByteView data);

}  // namespace qor::desfire_host
