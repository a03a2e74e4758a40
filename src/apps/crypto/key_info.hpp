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

// Which RSA moduli a key may have: one of the seven sizes that the C API lists, or any size that a
// signature can be verified with.
enum class Moduli : bool { Listed, Verifiable };

// From a whole SubjectPublicKeyInfo element, into which the views point.
// X509_UNSUPPORTED_PUBLIC_KEY_SIZE for a modulus outside `moduli`.
Result<KeyInfo> parse_key_info(ByteView der, Moduli moduli);

// Listed: 1024, 1280, 1536, 1984, 2048, 3072 or 4096 bits.
bool is_accepted_modulus_size(size_t bytes);
// Verifiable: any size from 1024 bits to crypto::kMaxRsaModulusBits.
bool is_verifiable_modulus_size(size_t bytes);

// From a whole INTEGER element.
Result<uint32_t> parse_exponent(ByteView der);

}  // namespace qor::x509
