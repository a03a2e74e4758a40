/*
 * Reads a SubjectPublicKeyInfo element into a KeyInfo whose views point into the input.
 * parse_key_info() picks parse_rsa() or parse_ec() by the algorithm's identifier, and the caller's
 * Moduli decides which RSA sizes pass. The exponent is handed out as an undecoded element, which
 * parse_exponent() turns into a number.
 */
#include "apps/crypto/key_info.hpp"

#include <qor/lowlevel/algorithms.h>

#include "apps/crypto/der.hpp"
#include "apps/crypto/oids.hpp"
#include "crypto/public_key.hpp"

#define QOR_RSA_KEY_BITS 1024, 1280, 1536, 1984, 2048, 3072, 4096

const uint32_t rsa_key_byte_sizes[] = {QOR_RSA_KEY_BITS};

namespace qor::x509 {
namespace {

constexpr uint8_t kUncompressedPoint = 0x04;

// The bytes of a BIT STRING that has no unused bits.
Result<ByteView> whole_bytes(ByteView bit_string, QOR_STATUS otherwise) {
  // The first byte of a BIT STRING counts the unused bits at its end.
  if (bit_string.empty() || bit_string.front() != 0) return fail(otherwise);
  return bit_string.subspan(1);
}

ByteView without_sign_byte(ByteView number) {
  // An INTEGER is signed, so a 2048-bit modulus with its top bit set is stored as 257 bytes, the
  // first one zero. One such byte is dropped, leaving 256.
  return number.subspan(!number.empty() && number.front() == 0 ? 1 : 0);
}

bool fits(Moduli moduli, size_t bytes) {
  // A modulus of 129 bytes, for example, is verifiable but not listed.
  return moduli == Moduli::Listed ? is_accepted_modulus_size(bytes)
                                  : is_verifiable_modulus_size(bytes);
}

Result<KeyInfo> parse_rsa(ByteView bit_string, Moduli moduli) {
  QOR_TRY(key, whole_bytes(bit_string, X509_WRONG_DATA));
  QOR_TRY(numbers, ber::Reader{key, X509_WRONG_DATA}.enter(ber::kSequence));
  QOR_TRY(integer, numbers.expect(ber::kInteger));
  const ByteView modulus = without_sign_byte(integer.value);
  // Checked before the exponent is read, so an unsupported size is reported even if the exponent
  // is malformed.
  if (!fits(moduli, modulus.size())) return fail(X509_UNSUPPORTED_PUBLIC_KEY_SIZE);
  QOR_TRY(exponent, numbers.expect(ber::kInteger));
  return KeyInfo{.type = KeyType::Rsa,
                 .key = modulus,
                 .bits = static_cast<uint32_t>(8 * modulus.size()),
                 .parameters = exponent.whole};
}

Result<KeyInfo> parse_ec(ber::Reader parameters, ByteView bit_string) {
  KeyInfo info;
  // `parameters` is the algorithm's reader, already past the identifier.
  if (const auto name = parameters.optional(ber::kOid)) {
    info.type = KeyType::NamedCurve;
    info.curve = crypto::curve_from_oid(name->value);
    if (!info.curve) return fail(X509_UNSUPPORTED_ECC_CURVE);
  } else if (const auto domain = parameters.optional(ber::kSequence)) {
    info.type = KeyType::ExplicitCurve;
    info.parameters = domain->whole;
  }
  // Only a recognised named curve makes a malformed BIT STRING X509_WRONG_DATA.
  QOR_TRY(point,
          whole_bytes(bit_string, info.curve ? X509_WRONG_DATA : X509_UNSUPPORTED_ECC_CURVE));
  if (point.empty() || point.front() != kUncompressedPoint) {
    return fail(X509_UNSUPPORTED_PUBLIC_KEY_TYPE);
  }
  info.key = point;
  // The division drops the leading 04: a point of 65 bytes gives 32 and so 256 bits, one of 133
  // bytes gives 66 and so 528.
  info.bits = static_cast<uint32_t>(8 * (point.size() / 2));  // of one coordinate
  return info;
}

}  // namespace

Result<KeyInfo> parse_key_info(ByteView der, Moduli moduli) {
  QOR_TRY(info, ber::Reader{der, X509_WRONG_DATA}.enter(ber::kSequence));
  QOR_TRY(algorithm, info.enter(ber::kSequence));
  QOR_TRY(identifier, algorithm.expect(ber::kOid));
  // Read before the algorithm is compared, so a missing key is X509_WRONG_DATA even for an unknown
  // algorithm.
  QOR_TRY(bits, info.expect(ber::kBitString));
  if (equal(identifier.whole, oid::pub_key_rsa)) return parse_rsa(bits.value, moduli);
  if (equal(identifier.whole, oid::pub_key_ecdsa)) return parse_ec(algorithm, bits.value);
  return fail(X509_UNSUPPORTED_PUBLIC_KEY_TYPE);
}

bool is_accepted_modulus_size(size_t bytes) {
  constexpr std::array kAccepted{QOR_RSA_KEY_BITS};
  return std::ranges::any_of(kAccepted, [&](size_t bits) { return bits / 8 == bytes; });
}

bool is_verifiable_modulus_size(size_t bytes) {
  constexpr size_t kSmallest = 1024 / 8;
  constexpr size_t kLargest = crypto::kMaxRsaModulusBits / 8;
  // Both ends are included, and sizes between them need not be a round number of bits.
  return bytes >= kSmallest && bytes <= kLargest;
}

Result<uint32_t> parse_exponent(ByteView der) {
  QOR_TRY(integer, ber::Reader{der, X509_WRONG_DATA}.expect(ber::kInteger));
  const ByteView number = without_sign_byte(integer.value);
  // The sign byte is already gone, so 00 FF FF FF FF still fits in four bytes. A length in the
  // long form is refused, however small the number.
  if (!der::has_short_length(integer) || number.size() > sizeof(uint32_t)) {
    return fail(X509_UNSUPPORTED_PUBLIC_KEY_EXPONENT);
  }
  // Looks at the value before stripping, because a lone 00 also leaves `number` empty but is a
  // valid zero. 02 03 01 00 01 gives 65537.
  if (integer.value.empty()) return fail(X509_WRONG_DATA);
  return big_endian(number);
}

}  // namespace qor::x509
