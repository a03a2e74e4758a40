// Reading public keys in two calls: the first fetches the parts and tells their lengths, and the
// second copies them.
#pragma once

#include <optional>

#include "core/reader.hpp"

namespace qor::javacard {

// The caller's place for one part of a key. `buffer` may be null.
struct PartOutput {
  ByteSpan buffer;
  uint16_t& length;
};

// Empty after a first call.
struct CurveFacts {
  std::optional<uint16_t> cofactor;
  std::optional<uint16_t> bits;
  std::optional<uint16_t> designator;
};

struct EcKeySize {
  uint16_t bits;
  uint16_t designator;
};

Status get_rsa_public_key(Reader& reader, uint8_t index, PartOutput modulus, PartOutput exponent);
// The parts are W, the field, a and b, G, and r.
Result<CurveFacts> get_ec_public_key(Reader& reader, uint8_t index,
                                     const std::array<PartOutput, 5>& parts);
Result<EcKeySize> get_ec_key_size(Reader& reader, uint8_t index);

}  // namespace qor::javacard
