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

// A size from 128 to 255 has a sign byte in front of it.
Result<uint8_t> read_salt_size(ber::Reader field) {
  QOR_TRY(integer, field.expect(ber::kInteger));
  if (const auto size = der::single_byte(integer)) return *size;
  const ByteView value = integer.value;
  if (value.size() == 2 && der::has_short_length(integer) && value[0] == 0 && value[1] >= 0x80) {
    return value[1];
  }
  return fail(value.empty() ? QOR_STATUS{PKCS7_WRONG_DATA} : kUnsupported);
}

// RFC 4055, 3.1: the trailer field is 1, for the byte BC, and no other is known.
Status check_trailer(ber::Reader field) {
  QOR_TRY(integer, field.expect(ber::kInteger));
  if (der::single_byte(integer) != 1) return fail(kUnsupported);
  return {};
}

// RFC 4055, 3.1: SHA-1, MGF1 with SHA-1, and a salt of 20 bytes.
constexpr PssParameters kPssDefaults{Hash::Sha1, Hash::Sha1, 20};

// The contents of field [number]. When the next element is another one, the field was left out:
// nothing, or PKCS7_WRONG_DATA where that is refused.
Result<std::optional<ber::Reader>> enter_field(ber::Reader& fields, uint8_t number,
                                               Omitted omitted) {
  const ber::Tag tag = ber::context(number);
  ber::Reader ahead = fields;
  if (!fields.empty()) {
    QOR_TRY(next, ahead.next());
    if (next.tag == tag) return fields.enter(tag);
  }
  if (omitted == Omitted::Refused) return fail(PKCS7_WRONG_DATA);
  return std::nullopt;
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
  QOR_TRY(parameters, parse_pss_parameters(scheme.pss_parameters, Omitted::Default));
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

Result<PssParameters> parse_pss_parameters(ByteView der, Omitted omitted) {
  QOR_TRY(fields, ber::Reader{der, PKCS7_WRONG_DATA}.enter(ber::kSequence));
  PssParameters parameters = kPssDefaults;
  QOR_TRY(hash_field, enter_field(fields, 0, omitted));
  if (hash_field) {
    QOR_TRY(hash, oid::read_hash_algorithm(*hash_field, kUnsupported));
    parameters.hash = hash;
  }
  QOR_TRY(mask_field, enter_field(fields, 1, omitted));
  if (mask_field) {
    QOR_TRY(mask_hash, read_mask_hash(*mask_field));
    parameters.mask_hash = mask_hash;
  }
  QOR_TRY(salt_field, enter_field(fields, 2, omitted));
  if (salt_field) {
    QOR_TRY(salt_size, read_salt_size(*salt_field));
    parameters.salt_size = salt_size;
  }
  if (!fields.empty()) {
    QOR_TRY(trailer, ber::Reader{fields}.next());
    if (trailer.tag == ber::context(3)) {
      QOR_CHECK(check_trailer({trailer.value, PKCS7_WRONG_DATA}));
    } else if (omitted == Omitted::Default) {
      // Where fields may be left out, one out of its place would otherwise pass for a default.
      return fail(PKCS7_WRONG_DATA);
    }
  }
  return parameters;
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
