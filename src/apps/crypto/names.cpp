/*
 * Turns the numbers of hashes, signature schemes and curves into names, and curves into
 * designators and back. A number is a position in one of the lists, so the lists must keep their
 * order, and the curve names and designators must stay in step. The exported arrays and the
 * constants expand the same macros and so cannot drift apart; the functions read only the
 * constants.
 */
#include "apps/crypto/names.hpp"

#include <qor/lowlevel/algorithms.h>

#include "base/ascii.hpp"

// Each list is needed twice: as an exported C array, and as a constant for our own use, which a
// host that defines the same name cannot replace.
#define QOR_HASH_NAMES \
  "SHA-1", "SHA-256", "SHA-384", "SHA-512", "SHA-224", "SHA-512/224", "SHA-512/256"

// The seven PKCS#1 schemes, then PSS, then ECDSA. Within both families the hashes follow the order
// of QOR_HASH_NAMES, because verify_by_kind() subtracts a family's first number to get the hash:
// 11, ECDSA with SHA512, less 8 is 3, SHA-512.
#define QOR_SCHEME_NAMES                                                                       \
  "SHA1 with RSA", "SHA256 with RSA", "SHA384 with RSA", "SHA512 with RSA", "SHA224 with RSA", \
      "SHA512/224 with RSA", "SHA512/256 with RSA", "RSA-PSS", "ECDSA with SHA1",              \
      "ECDSA with SHA256", "ECDSA with SHA384", "ECDSA with SHA512", "ECDSA with SHA224"

#define QOR_CURVE_NAMES                                                                            \
  "secp112r1", "secp112r2", "secp128r1", "secp128r2", "secp160r1", "secp160r2", "secp160k1",       \
      "secp192r1", "prime192v2", "prime192v3", "secp192k1", "secp224r1", "secp224k1", "secp256r1", \
      "secp256k1", "secp384r1", "secp521r1", "prime239v1", "prime239v2", "prime239v3",             \
      "brainpoolP160r1", "brainpoolP192r1", "brainpoolP224r1", "brainpoolP256r1",                  \
      "brainpoolP320r1", "brainpoolP384r1", "brainpoolP512r1", "brainpoolP160t1",                  \
      "brainpoolP192t1", "brainpoolP224t1", "brainpoolP256t1", "brainpoolP320t1",                  \
      "brainpoolP384t1", "brainpoolP512t1"

// Entry by entry the designators of QOR_CURVE_NAMES: 0x045 and secp256r1 both stand at index 13.
#define QOR_CURVE_DESIGNATORS                                                                    \
  0x040, 0x080, 0x041, 0x081, 0x042, 0x082, 0x002, 0x043, 0x083, 0x0C3, 0x003, 0x044, 0x004,     \
      0x045, 0x005, 0x046, 0x047, 0x048, 0x088, 0x0C8, 0x142, 0x143, 0x144, 0x145, 0x149, 0x146, \
      0x14A, 0x1C2, 0x1C3, 0x1C4, 0x1C5, 0x1C9, 0x1C6, 0x1CA

const char* const hash_algs_names[] = {QOR_HASH_NAMES};
using qor::crypto::digest_size;
using qor::crypto::Hash;
// By hash number like the names, so 20, 32, 48, 64, 28, 28 and 32 bytes.
const uint32_t hash_algs_byte_sizes[] = {
    digest_size(Hash::Sha1),      digest_size(Hash::Sha256), digest_size(Hash::Sha384),
    digest_size(Hash::Sha512),    digest_size(Hash::Sha224), digest_size(Hash::Sha512_224),
    digest_size(Hash::Sha512_256)};
const char* const signature_scheme_names[] = {QOR_SCHEME_NAMES};
const char* const ecc_curve_names[] = {QOR_CURVE_NAMES};
const uint16_t ecc_curve_designators[] = {QOR_CURVE_DESIGNATORS};

namespace qor::crypto {
namespace {

constexpr std::array kHashNames{QOR_HASH_NAMES};
constexpr std::array kSchemeNames{QOR_SCHEME_NAMES};
constexpr std::array kCurveNames{QOR_CURVE_NAMES};
// The size is fixed, so a surplus entry does not compile, but a missing one would be filled up
// with 0.
constexpr std::array<uint16_t, kCurveCount> kDesignators{QOR_CURVE_DESIGNATORS};

const char* name_at(std::span<const char* const> names, uint32_t number) {
  return number < names.size() ? names[number] : "";
}

}  // namespace

const char* hash_name(uint32_t number) { return name_at(kHashNames, number); }
const char* scheme_name(uint32_t number) { return name_at(kSchemeNames, number); }
const char* curve_name(uint32_t index) { return name_at(kCurveNames, index); }

std::optional<Curve> curve_from_name(const char* name) {
  for (size_t i = 0; i < kCurveCount; ++i) {
    if (ascii::equal_ignoring_case(name, kCurveNames[i])) return static_cast<Curve>(i);
  }
  // Reached only when none of our own names matches, so ours take precedence.
  return curve_from_backend_name(name);
}

uint16_t designator_of(Curve curve) { return kDesignators[static_cast<size_t>(curve)]; }

std::optional<Curve> curve_from_designator(uint16_t designator) {
  // A designator that is not in the list gives the index kCurveCount, one past the last curve.
  const auto index = std::ranges::find(kDesignators, designator) - kDesignators.begin();
  return curve_from_number(static_cast<uint32_t>(index));
}

}  // namespace qor::crypto
