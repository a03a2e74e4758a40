// DigitalSignatureVerifyHash(): see <qor/crypto.h>.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::crypto {

// The views borrow the caller's memory, which must stay valid during the call.
struct VerifyRequest {
  uint32_t algorithm;
  // Read for RSA keys only.
  uint32_t padding;
  uint32_t key_kind;
  ByteView digest;
  ByteView signature;
  // The salt size for PSS; otherwise not read.
  ByteView signature_parameters;
  ByteView key;
  // For an ECC key, a QOR_ECC_CURVE record.
  ByteView key_parameters;
};

Status verify_digest(const VerifyRequest& request);

// Empty for null.
inline ByteView bytes_at(const void* data, size_t size) {
  return {static_cast<const uint8_t*>(data), data ? size : 0};
}

}  // namespace qor::crypto
