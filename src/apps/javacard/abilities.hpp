// The key sizes and algorithms of each type of PKI applet. An unknown type has none.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::javacard {

// QOR_APDU_UNSUPPORTED_KEY_SIZE
Status check_rsa_size(uint8_t applet_type, uint16_t bits);
Status check_ec_size(uint8_t applet_type, uint8_t key_type, uint16_t bits);
Status check_ec_generation(uint8_t applet_type, uint8_t key_type, uint16_t bits);

// QOR_APDU_UNSUPPORTED_ALGORITHMS
Status check_algorithms(uint8_t applet_type, uint8_t cipher, uint8_t digest, uint8_t padding);

// How APDUs name a size among those of its key type, or QOR_APDU_WRONG_KEY_SIZE.
Result<uint8_t> size_code(uint8_t key_type, uint16_t bits);

}  // namespace qor::javacard
