/*
 * Verifies a signature over a digest that the caller has already computed. verify_digest() checks
 * the hash number and picks RSA or ECC by the kind of key; each branch then decodes its raw
 * parameters, builds a PublicKey and hands over to the matching verification. Parameters are
 * checked before the key is built, so their statuses come first.
 */
#include "apps/crypto/verify_api.hpp"

#include <qor/crypto.h>

#include "apps/crypto/names.hpp"
#include "apps/crypto/service_api.hpp"
#include "crypto/signature.hpp"

namespace qor::crypto {
namespace {

// strnlen() looks at one character more than this: a name of 30 passes, and one of 31 or more is
// an unknown curve, without reading further.
constexpr size_t kMaxCurveNameLength = 30;

// The caller's object, which need not be aligned.
template <class T>
Result<T> object_in(ByteView bytes, QOR_STATUS wrong_size) {
  // The size must match exactly, so an empty view is refused before the copy.
  if (bytes.size() != sizeof(T)) return fail(wrong_size);
  T object;
  std::memcpy(&object, bytes.data(), sizeof object);
  return object;
}

Status verify_with_rsa(Hash algorithm, const VerifyRequest& request) {
  if (request.padding == QOR_RSA_PADDING_PSS) {
    QOR_TRY(salt_size, object_in<uint32_t>(request.signature_parameters,
                                           CRYPTO_SUBSYS_INVALID_SIGNATURE_PARAMS));
    QOR_TRY(key, PublicKey::rsa(request.key, request.key_parameters));
    // The request has one hash number, so it serves for the message and for the mask alike. The
    // salt size comes as a uint32_t in the host's byte order.
    return verify_pss(key, {algorithm, algorithm, salt_size}, request.digest, request.signature);
  }
  const bool bare = request.padding == QOR_RSA_PADDING_PKCS1_BARE;
  if (!bare && request.padding != QOR_RSA_PADDING_PKCS1) {
    return fail(CRYPTO_SUBSYS_INVALID_PADDING_ALGORITHM);
  }
  QOR_TRY(key, PublicKey::rsa(request.key, request.key_parameters));
  // Bare padding passes on no hash, yet the request's number must still be a known one, since
  // verify_digest() checks it beforehand.
  return verify_pkcs1(key, bare ? std::nullopt : std::optional{algorithm}, request.digest,
                      request.signature);
}

std::optional<Curve> curve_in(const QOR_ECC_CURVE& record) {
  if (record.kind == QOR_CURVE_BY_INDEX) return curve_from_number(record.index);
  if (record.kind == QOR_CURVE_BY_NAME && record.name &&
      strnlen(record.name, kMaxCurveNameLength + 1) <= kMaxCurveNameLength) {
    return curve_from_name(record.name);
  }
  return std::nullopt;
}

Status verify_with_ecc(const VerifyRequest& request) {
  constexpr QOR_STATUS kWrongRecord = CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY_PARAMS;
  QOR_TRY(record, object_in<QOR_ECC_CURVE>(request.key_parameters, kWrongRecord));
  // An explicit curve passes this check, but curve_in() has no case for it, so it ends as
  // CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE.
  if (record.kind > QOR_CURVE_EXPLICIT) return fail(kWrongRecord);
  const auto curve = curve_in(record);
  if (!curve) return fail(CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE);
  QOR_TRY(key, PublicKey::ec(*curve, request.key));
  return verify_ecdsa(key, request.digest, request.signature);
}

}  // namespace

Status verify_digest(const VerifyRequest& request) {
  QOR_CHECK(check_initialized());
  const auto algorithm = hash_from_number(request.algorithm);
  if (!algorithm) return fail(CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM);
  if (request.key_kind == QOR_SIGNATURE_KEY_RSA) return verify_with_rsa(*algorithm, request);
  if (request.key_kind == QOR_SIGNATURE_KEY_ECC) return verify_with_ecc(request);
  return fail(CRYPTO_SUBSYS_INVALID_CIPHER_ALGORITHM);
}

}  // namespace qor::crypto
