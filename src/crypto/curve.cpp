#include "crypto/curve.hpp"

#include <openssl/ec.h>
#include <openssl/objects.h>

namespace qor::crypto {
namespace {

constexpr std::array<int, kCurveCount> kIdentifiers{
    NID_secp112r1,        NID_secp112r2,        NID_secp128r1,        NID_secp128r2,
    NID_secp160r1,        NID_secp160r2,        NID_secp160k1,        NID_X9_62_prime192v1,
    NID_X9_62_prime192v2, NID_X9_62_prime192v3, NID_secp192k1,        NID_secp224r1,
    NID_secp224k1,        NID_X9_62_prime256v1, NID_secp256k1,        NID_secp384r1,
    NID_secp521r1,        NID_X9_62_prime239v1, NID_X9_62_prime239v2, NID_X9_62_prime239v3,
    NID_brainpoolP160r1,  NID_brainpoolP192r1,  NID_brainpoolP224r1,  NID_brainpoolP256r1,
    NID_brainpoolP320r1,  NID_brainpoolP384r1,  NID_brainpoolP512r1,  NID_brainpoolP160t1,
    NID_brainpoolP192t1,  NID_brainpoolP224t1,  NID_brainpoolP256t1,  NID_brainpoolP320t1,
    NID_brainpoolP384t1,  NID_brainpoolP512t1};

}  // namespace

std::optional<Curve> curve_from_oid(ByteView oid) {
  for (size_t i = 0; i < kCurveCount; ++i) {
    const ASN1_OBJECT* const known = OBJ_nid2obj(kIdentifiers[i]);
    if (equal(oid, {OBJ_get0_data(known), OBJ_length(known)})) return static_cast<Curve>(i);
  }
  return std::nullopt;
}

const char* backend_curve_name(Curve curve) {
  return OBJ_nid2sn(kIdentifiers[static_cast<size_t>(curve)]);
}

std::optional<Curve> curve_from_backend_name(const char* name) {
  const int nist = EC_curve_nist2nid(name);
  const int identifier = nist != NID_undef ? nist : OBJ_sn2nid(name);
  const auto index = std::ranges::find(kIdentifiers, identifier) - kIdentifiers.begin();
  return curve_from_number(static_cast<uint32_t>(index));
}

}  // namespace qor::crypto
