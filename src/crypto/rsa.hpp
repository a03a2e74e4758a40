// RSA with the padding of PKCS #1 v1.5 (RFC 8017), beyond verifying. A key or data that does not
// suit the operation is QOR_PARAMETERS_ERROR.
#pragma once

#include "crypto/handle.hpp"
#include "crypto/public_key.hpp"

namespace qor::crypto {

Result<Bytes> encrypt_pkcs1(const PublicKey& key, ByteView data);

class RsaPrivateKey {
 public:
  // An RSAPrivateKey element with two primes (RFC 8017, A.1.2).
  static Result<RsaPrivateKey> from_der(ByteView der);

  // Pads and signs the bytes as they are: the caller has made the DigestInfo.
  Result<Bytes> sign_pkcs1(ByteView digest_info) const;
  // Whether this failed must never show to the sender (RFC 5246, 7.4.7.1).
  Result<Bytes> decrypt_pkcs1(ByteView data) const;

 private:
  explicit RsaPrivateKey(OpaqueHandle key) : key_(std::move(key)) {}

  OpaqueHandle key_;
};

}  // namespace qor::crypto
