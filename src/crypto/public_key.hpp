// RSA and elliptic-curve public keys. crypto/signature.hpp verifies with them.
#pragma once

#include <memory>

#include "base/result.hpp"
#include "crypto/curve.hpp"

namespace qor::crypto {

// libcrypto's limit for an RSA modulus: it verifies with none that is larger.
inline constexpr size_t kMaxRsaModulusBits = 16384;

// Immutable: copies are cheap, and any thread may use one.
class PublicKey {
 public:
  enum class Type : uint8_t { Rsa, Ec };

  // Both numbers are big-endian and may have leading zeros. CRYPTO_SUBSYS_INVALID_RSA_PUB_KEY.
  static Result<PublicKey> rsa(ByteView modulus, ByteView exponent);
  // An RSAPublicKey (RFC 8017, A.1.1).
  static Result<PublicKey> rsa_from_der(ByteView der);

  // The point is encoded as in SEC 1, 2.3.3. CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY unless it is on the
  // curve.
  static Result<PublicKey> ec(Curve curve, ByteView point);
  // `domain` is a SpecifiedECDomain element (SEC 1, C.2) over a prime field, or else
  // CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY_PARAMS.
  static Result<PublicKey> ec_explicit(ByteView domain, ByteView point);

  // A SubjectPublicKeyInfo element (RFC 5280, 4.1) with any of the above. Besides their statuses:
  // CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE, and CRYPTO_SUBSYS_INVALID_CIPHER_ALGORITHM for anything else.
  static Result<PublicKey> from_key_info(ByteView der);

  Type type() const { return type_; }
  // Of the RSA modulus, or of the curve's order.
  size_t bits() const;
  size_t size() const { return (bits() + 7) / 8; }

  // The EVP_PKEY, for the source files of this folder.
  void* backend() const { return key_.get(); }

 private:
  PublicKey(Type type, std::shared_ptr<void> key) : type_(type), key_(std::move(key)) {}

  Type type_;
  std::shared_ptr<void> key_;
};

}  // namespace qor::crypto
