#include "tls/x509/algorithms.hpp"

#include "apps/crypto/oids.hpp"
#include "crypto/curve.hpp"

namespace qor::tls {
namespace {

using crypto::Curve;
using crypto::Hash;

constexpr uint8_t kRsaWithMd5[] = QOR_OID_BYTES(QOR_PKCS, 1, 4);
constexpr size_t kPkcs1OidSize = 9;

constexpr Algorithm kAlgorithms[] = {
    {QOR_TLS_RSA, {}, "RSA_SIGN_RSA", oid::pub_key_rsa},
    {QOR_TLS_RSA_MD5, Hash::Md5, "RSA_SIGN_MD5", kRsaWithMd5},
    {QOR_TLS_RSA_SHA1, Hash::Sha1, "RSA_SIGN_SHA1", oid::sig_sch_rsa_sha1},
    {QOR_TLS_RSA_SHA256, Hash::Sha256, "RSA_SIGN_SHA256", oid::sig_sch_rsa_sha256},
    {QOR_TLS_RSA_SHA384, Hash::Sha384, "RSA_SIGN_SHA384", oid::sig_sch_rsa_sha384},
    {QOR_TLS_RSA_SHA512, Hash::Sha512, "RSA_SIGN_SHA512", oid::sig_sch_rsa_sha512},
    // The name is what descriptions print. The hash is SHA-256 all the same.
    {QOR_TLS_ECDSA_SHA256, Hash::Sha256, "ECDSA_SIGN_SHA512", oid::sig_sch_ecdsa_with_sha256},
    {QOR_TLS_EC, {}, "EC_PUBLIC_KEY", oid::pub_key_ecdsa},
};

// The numbers only label a key: a signature is checked on the curve that its DER names.
constexpr std::pair<Curve, uint32_t> kCurves[] = {
    {Curve::Secp192r1, 18},  {Curve::Prime192v2, 19}, {Curve::Prime192v3, 20},
    {Curve::Prime239v1, 21}, {Curve::Prime239v2, 22}, {Curve::Prime239v3, 23},
    {Curve::Secp224r1, 21},  {Curve::Secp256r1, 23},  {Curve::Secp384r1, 24},
    {Curve::Secp521r1, 25},
};

uint32_t curve_id(ByteView oid) {
  const auto named = crypto::curve_from_oid(oid);
  for (const auto& [curve, id] : kCurves) {
    if (named == curve) return id;
  }
  return 0;
}

}  // namespace

const Algorithm* find_algorithm(uint32_t id) {
  const Algorithm* found = std::ranges::find(kAlgorithms, id, &Algorithm::id);
  return found != std::end(kAlgorithms) ? found : nullptr;
}

std::optional<Hash> hash_of_algorithm(uint32_t id) {
  const Algorithm* algorithm = find_algorithm(id);
  return algorithm ? algorithm->hash : std::nullopt;
}

uint32_t algorithm_id(ByteView oid) {
  for (const Algorithm& algorithm : kAlgorithms) {
    if (equal(algorithm.oid.subspan(2), oid)) return algorithm.id;
  }
  return 0;
}

void read_curve(ber::Reader& parameters, tls_certificate& into) {
  if (const auto curve = parameters.optional(ber::kOid)) into.curve = curve_id(curve->value);
}

bool is_refused_algorithm(ByteView oid) {
  return oid.size() == kPkcs1OidSize && algorithm_id(oid) == 0;
}

}  // namespace qor::tls
