#include "apps/crypto/signature_scheme.hpp"

#include <qor/crypto.h>

#include "apps/crypto/der.hpp"
#include "apps/crypto/oids.hpp"

namespace qor::crypto {
namespace {

constexpr QOR_STATUS kUnsupported = PKCS7_UNSUPPORTED_SIGNATURE_SCHEME;

Result<Hash> read_mask_hash(ber::Reader field) {
  QOR_TRY(algorithm, field.enter(ber::kSequence));
  QOR_CHECK(oid::expect(algorithm, oid::pkcs1_mgf, PKCS7_WRONG_DATA));
  return oid::read_hash_algorithm(algorithm, kUnsupported);
}

Result<uint8_t> read_salt_size(ber::Reader field) {
  QOR_TRY(integer, field.expect(ber::kInteger));
  if (const auto size = der::single_byte(integer)) return *size;
  return fail(integer.value.empty() ? QOR_STATUS{PKCS7_WRONG_DATA} : kUnsupported);
}

// The PKCS#1 schemes and the ECDSA schemes are each numbered in the order of their hashes.
Status verify_by_kind(const PublicKey& key, const SignatureScheme& scheme, ByteView message,
                      ByteView signature) {
  if (scheme.kind == SchemeKind::Pkcs1) {
    const auto algorithm = static_cast<Hash>(scheme.number - QOR_SCHEME_RSA_SHA1);
    return verify_pkcs1(key, algorithm, hash(algorithm, message), signature);
  }
  if (scheme.kind == SchemeKind::Ecdsa) {
    const auto algorithm = static_cast<Hash>(scheme.number - QOR_SCHEME_ECDSA_SHA1);
    return verify_ecdsa(key, hash(algorithm, message), signature);
  }
  QOR_TRY(parameters, parse_pss_parameters(scheme.pss_parameters));
  return verify_pss(key, parameters, hash(parameters.hash, message), signature);
}

}  // namespace

std::optional<SchemeKind> kind_of_scheme(uint32_t number) {
  if (number < QOR_SCHEME_RSA_PSS) return SchemeKind::Pkcs1;
  if (number == QOR_SCHEME_RSA_PSS) return SchemeKind::Pss;
  if (number < QOR_SCHEME_NONE) return SchemeKind::Ecdsa;
  return std::nullopt;
}

Result<SignatureScheme> parse_signature_scheme(ByteView algorithm_identifier) {
  QOR_TRY(algorithm, ber::Reader{algorithm_identifier, PKCS7_WRONG_DATA}.enter(ber::kSequence));
  QOR_TRY(identifier, algorithm.expect(ber::kOid));
  const uint32_t number = oid::scheme_number(identifier.whole).value_or(QOR_SCHEME_NONE);
  const auto kind = kind_of_scheme(number);
  if (!kind) return fail(kUnsupported);
  if (kind != SchemeKind::Pss) return SignatureScheme{number, *kind, {}};
  QOR_TRY(parameters, algorithm.expect(ber::kSequence));
  return SignatureScheme{number, *kind, parameters.whole};
}

Result<PssParameters> parse_pss_parameters(ByteView der) {
  QOR_TRY(fields, ber::Reader{der, PKCS7_WRONG_DATA}.enter(ber::kSequence));
  QOR_TRY(hash_field, fields.enter(ber::context(0)));
  QOR_TRY(message_hash, oid::read_hash_algorithm(hash_field, kUnsupported));
  QOR_TRY(mask_field, fields.enter(ber::context(1)));
  QOR_TRY(mask_hash, read_mask_hash(mask_field));
  QOR_TRY(salt_field, fields.enter(ber::context(2)));
  QOR_TRY(salt_size, read_salt_size(salt_field));
  return PssParameters{message_hash, mask_hash, salt_size};
}

Status verify_message(const PublicKey& key, const SignatureScheme& scheme, ByteView message,
                      ByteView signature, Refusals refusals) {
  if ((scheme.kind == SchemeKind::Ecdsa) != (key.type() == PublicKey::Type::Ec)) {
    return fail(refusals.wrong_key_type);
  }
  const Status verdict = verify_by_kind(key, scheme, message, signature);
  if (code_of(verdict) == CRYPTO_SUBSYS_WRONG_SIGNATURE) return fail(refusals.wrong_signature);
  return verdict;
}

}  // namespace qor::crypto
