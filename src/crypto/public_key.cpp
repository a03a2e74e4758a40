/*
 * Builds RSA and elliptic-curve public keys from raw numbers, points or DER. from_key_info() reads
 * the algorithm and passes the key bits to rsa_from_der(), ec() or ec_explicit(), which end in a
 * KeyBuilder. Simple checks on numbers and points run before libcrypto sees them, and each route
 * reports a status of its own.
 */
#include "crypto/public_key.hpp"

#include "base/ber.hpp"
#include "crypto/key_builder.hpp"

namespace qor::crypto {
namespace {

constexpr ByteArray<9> kRsaEncryption{0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01};
constexpr ByteArray<7> kEcPublicKey{0x2A, 0x86, 0x48, 0xCE, 0x3D, 0x02, 0x01};
constexpr ByteArray<7> kPrimeField{0x2A, 0x86, 0x48, 0xCE, 0x3D, 0x01, 0x01};

// The upper bytes decide only when the last byte is 1: 01 01 is 257 and passes, 00 01 is 1 and
// fails.
bool is_odd_and_above_one(ByteView number) {
  if (number.empty() || number.back() % 2 == 0) return false;
  const ByteView upper = number.first(number.size() - 1);
  return number.back() > 1 || std::ranges::any_of(upper, [](uint8_t byte) { return byte != 0; });
}

// libcrypto imports the point at infinity, under which anyone can sign.
bool is_finite_point(ByteView point) { return !point.empty() && point.front() != 0; }

// Fills a builder with everything but the public point. The builder refers to the generator's
// bytes inside `der` without copying them, so `der` must outlive the call to build().
Result<KeyBuilder> read_domain(ByteView der) {
  ber::Reader outer{der, CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY_PARAMS};
  QOR_TRY(domain, outer.enter(ber::kSequence));
  QOR_CHECK(domain.expect(ber::kInteger));  // the version
  QOR_TRY(field, domain.enter(ber::kSequence));
  QOR_TRY(field_type, field.expect(ber::kOid));
  QOR_TRY(prime, field.expect(ber::kInteger));
  QOR_TRY(curve, domain.enter(ber::kSequence));
  QOR_TRY(a, curve.expect(ber::kOctetString));
  QOR_TRY(b, curve.expect(ber::kOctetString));
  QOR_TRY(generator, domain.expect(ber::kOctetString));
  QOR_TRY(order, domain.expect(ber::kInteger));
  // The builder below names a prime field outright, so a domain over any other kind of field has
  // to stop here.
  if (!equal(field_type.value, kPrimeField) || !is_finite_point(generator.value) ||
      !is_odd_and_above_one(prime.value) || !is_odd_and_above_one(order.value)) {
    return fail(CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY_PARAMS);
  }

  KeyBuilder builder;
  builder.text(OSSL_PKEY_PARAM_EC_FIELD_TYPE, SN_X9_62_prime_field)
      .number(OSSL_PKEY_PARAM_EC_P, prime.value)
      .number(OSSL_PKEY_PARAM_EC_A, a.value)
      .number(OSSL_PKEY_PARAM_EC_B, b.value)
      .octets(OSSL_PKEY_PARAM_EC_GENERATOR, generator.value)
      .number(OSSL_PKEY_PARAM_EC_ORDER, order.value);
  // The encoding may omit the cofactor, so it is passed on only when present.
  if (const auto cofactor = domain.optional(ber::kInteger)) {
    builder.number(OSSL_PKEY_PARAM_EC_COFACTOR, cofactor->value);
  }
  return builder;
}

// Adds the last missing value and builds. Null stands for a point at infinity as well as for
// values that libcrypto refuses.
OwnedKey with_point(KeyBuilder& curve, ByteView point) {
  if (!is_finite_point(point)) return nullptr;
  return curve.octets(OSSL_PKEY_PARAM_PUB_KEY, point).build("EC");
}

}  // namespace

Result<PublicKey> PublicKey::rsa(ByteView modulus, ByteView exponent) {
  if (!is_odd_and_above_one(modulus) || !is_odd_and_above_one(exponent)) {
    return fail(CRYPTO_SUBSYS_INVALID_RSA_PUB_KEY);
  }
  OwnedKey key = KeyBuilder{}
                     .number(OSSL_PKEY_PARAM_RSA_N, modulus)
                     .number(OSSL_PKEY_PARAM_RSA_E, exponent)
                     .build("RSA");
  // Null also covers a number of more than 2049 bytes, which KeyBuilder does not take.
  if (!key) return fail(CRYPTO_SUBSYS_INVALID_RSA_PUB_KEY);
  // The shared pointer takes over the key, so copies of a PublicKey share it and the last one
  // frees it.
  return PublicKey{Type::Rsa, std::move(key)};
}

Result<PublicKey> PublicKey::rsa_from_der(ByteView der) {
  QOR_TRY(numbers, ber::Reader{der, CRYPTO_SUBSYS_INVALID_RSA_PUB_KEY}.enter(ber::kSequence));
  QOR_TRY(modulus, numbers.expect(ber::kInteger));
  QOR_TRY(exponent, numbers.expect(ber::kInteger));
  return rsa(modulus.value, exponent.value);
}

Result<PublicKey> PublicKey::ec(Curve curve, ByteView point) {
  KeyBuilder builder;
  OwnedKey key =
      with_point(builder.text(OSSL_PKEY_PARAM_GROUP_NAME, backend_curve_name(curve)), point);
  if (!key) return fail(CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY);
  return PublicKey{Type::Ec, std::move(key)};
}

Result<PublicKey> PublicKey::ec_explicit(ByteView domain, ByteView point) {
  QOR_TRY(builder, read_domain(domain));
  // Numbers that parse but do not form a curve show only here, and so are reported as a bad key
  // rather than as bad parameters.
  OwnedKey key = with_point(builder, point);
  if (!key) return fail(CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY);
  return PublicKey{Type::Ec, std::move(key)};
}

Result<PublicKey> PublicKey::from_key_info(ByteView der) {
  QOR_TRY(info, ber::Reader{der, CRYPTO_SUBSYS_INVALID_CIPHER_ALGORITHM}.enter(ber::kSequence));
  QOR_TRY(algorithm, info.enter(ber::kSequence));
  QOR_TRY(oid, algorithm.expect(ber::kOid));
  QOR_TRY(bits, info.expect(ber::kBitString));
  // The first byte of a BIT STRING counts the unused bits at its end. A key is made of whole
  // bytes, so the count must be 0, and the key starts right after it.
  if (bits.value.empty() || bits.value.front() != 0) {
    return fail(CRYPTO_SUBSYS_INVALID_CIPHER_ALGORITHM);
  }
  const ByteView key = bits.value.subspan(1);

  if (equal(oid.value, kRsaEncryption)) return rsa_from_der(key);
  if (!equal(oid.value, kEcPublicKey)) return fail(CRYPTO_SUBSYS_INVALID_CIPHER_ALGORITHM);
  // An OID here names the curve. Whatever else stands in its place is treated as an explicit
  // domain.
  const auto named = algorithm.optional(ber::kOid);
  if (!named) return ec_explicit(algorithm.rest(), key);
  const auto curve = curve_from_oid(named->value);
  if (!curve) return fail(CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE);
  return ec(*curve, key);
}

size_t PublicKey::bits() const { return EVP_PKEY_get_bits(static_cast<EVP_PKEY*>(backend())); }

}  // namespace qor::crypto
