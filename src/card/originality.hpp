// Whether NXP made a chip: its signature over the UID, against NXP's key for that family of chips.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"
#include "crypto/curve.hpp"

namespace qor {

struct OriginalityKey {
  crypto::Curve curve;  // secp128r1 or secp224r1
  const char* point;    // uncompressed, in hex
};

// QOR_UNSUPPORTED_CARD_TYPE when no key is known.
Result<OriginalityKey> originality_key(uint8_t card_type);

// QOR_NOT_NXP_GENUINE unless it matches; QOR_PARAMETERS_ERROR for a UID above 10 bytes. Of
// `signature`, only as much is read as the curve needs.
Status verify_originality(const OriginalityKey& key, ByteView signature, ByteView uid);
Status check_originality(uint8_t card_type, ByteView signature, ByteView uid);

}  // namespace qor
