// What a certificate says about its public key, and which keys are accepted.
#pragma once

#include "base/result.hpp"
#include "crypto/curve.hpp"

namespace qor::x509 {

// The values are those of the C API. Unknown is an elliptic-curve key that names no curve.
enum class KeyType : uint8_t { Rsa, NamedCurve, ExplicitCurve, Unknown };

struct KeyInfo {
  KeyType type = KeyType::Unknown;
  ByteView key;  // the modulus, or the point 04 X Y
  uint32_t bits = 0;
  std::optional<crypto::Curve> curve;  // of a NamedCurve
  ByteView parameters;                 // the exponent's or the ExplicitCurve's whole element
};

// From a whole SubjectPublicKeyInfo element, into which the views point.
Result<KeyInfo> parse_key_info(ByteView der);

bool is_accepted_modulus_size(size_t bytes);

// From a whole INTEGER element.
Result<uint32_t> parse_exponent(ByteView der);

}  // namespace qor::x509
