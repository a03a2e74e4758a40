// Hashing and signature verification against the same work on bare libcrypto, whose algorithms are
// fetched ahead. Goals: hashing within 1.05x; verification, with its key import, within 1.3x.
#include <benchmark/benchmark.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <qor/crypto.h>

#include "support/outputs.hpp"
#include "support/pki.hpp"

namespace qor::test {
namespace {

constexpr uint32_t kDigestSize = 32;

const EVP_MD* sha256() {
  // Fetched on the first call and kept for the life of the process. The initialisation of a static
  // local is thread-safe, which matters when several benchmark threads arrive here together.
  static const EVP_MD* const digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return digest;
}

// `work` says whether it succeeded.
template <class Work>
void measure(const std::string& name, int threads, Work work) {
  // `work` is copied into the closure because the benchmark runs long after this function has
  // returned. With several threads they all call the same copy at once, so it must not change
  // anything that they share.
  benchmark::RegisterBenchmark(name.c_str(),
                               [work](benchmark::State& state) {
                                 for ([[maybe_unused]] auto iteration : state) {
                                   if (!work()) return state.SkipWithError("it failed");
                                 }
                               })
      ->Threads(threads)
      ->UseRealTime();
}

void compare_hashing(uint32_t size, int threads) {
  const std::string goal =
      "SHA-256 of " + std::to_string(size) + " bytes, threads: " + std::to_string(threads);
  const Data data = counting(size);
  // The input is copied into each closure and only read there. The digest is a local of each call,
  // so threads do not write to the same buffer.
  measure(goal + "/qor", threads, [=] {
    uint8_t digest[kDigestSize];
    return VXGetHash(QOR_HASH_SHA256, data.data(), size, digest, kDigestSize) == QOR_OK;
  });
  measure(goal + "/baseline", threads, [=] {
    uint8_t digest[kDigestSize];
    return EVP_Digest(data.data(), size, digest, nullptr, sha256(), nullptr) == 1;
  });
}

struct Signed {
  Data digest;
  Data signature;
  Data key;  // the modulus or the point
};

// The key file doubles as the message: both dgst commands read it, so the digest and the signature
// belong together. The raw key is cut from the end of the DER public key, by stepping back over
// `bytes_after_key` and then over `key_size` bytes.
Signed sign(const std::string& kind, size_t key_size, size_t bytes_after_key) {
  const pki::Workshop shop;
  shop.make_key("signer", kind);
  const Data info = shop.openssl("pkey -in signer.key -pubout -outform DER");
  return {shop.openssl("dgst -sha256 -binary signer.key"),
          shop.openssl("dgst -sha256 -sign signer.key signer.key"),
          slice(info, info.size() - bytes_after_key - key_size, key_size)};
}

// What `parameters` points to depends on `kind`: the bytes of the public exponent for RSA, a
// QOR_ECC_CURVE for an elliptic curve.
bool verify(const Signed& it, uint32_t kind, const void* parameters, uint32_t parameters_size) {
  return DigitalSignatureVerifyHash(QOR_HASH_SHA256, QOR_RSA_PADDING_PKCS1, kind, it.digest.data(),
                                    kDigestSize, it.signature.data(), size_of(it.signature),
                                    nullptr, 0, it.key.data(), size_of(it.key), parameters,
                                    parameters_size) == QOR_OK;
}

// Releases `numbers`.
bool verify_bare(const Signed& it, bool rsa, OSSL_PARAM_BLD* numbers) {
  // This copies the values out of the builder, so what the caller pushed by pointer has to stay
  // alive up to here.
  OSSL_PARAM* const parameters = OSSL_PARAM_BLD_to_param(numbers);
  EVP_PKEY_CTX* const import = EVP_PKEY_CTX_new_from_name(nullptr, rsa ? "RSA" : "EC", nullptr);
  EVP_PKEY* key = nullptr;
  EVP_PKEY_fromdata_init(import);
  // The key is imported anew in every call, since the library's side is also handed raw key bytes
  // each time.
  EVP_PKEY_fromdata(import, &key, EVP_PKEY_PUBLIC_KEY, parameters);
  EVP_PKEY_CTX* const check = EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr);
  EVP_PKEY_verify_init(check);
  // A PKCS #1 v1.5 signature covers the name of the hash as well as the digest, so RSA has to be
  // told which one it is. ECDSA takes the digest as it stands.
  if (rsa) EVP_PKEY_CTX_set_signature_md(check, sha256());
  const int verdict = EVP_PKEY_verify(check, it.signature.data(), it.signature.size(),
                                      it.digest.data(), it.digest.size());
  EVP_PKEY_CTX_free(check);
  EVP_PKEY_free(key);
  EVP_PKEY_CTX_free(import);
  OSSL_PARAM_free(parameters);
  OSSL_PARAM_BLD_free(numbers);
  // A mismatch gives 0 and other errors may give a negative number, so only 1 counts as verified.
  return verdict == 1;
}

void compare_rsa() {
  const Data exponent = bytes("01 00 01");
  // The modulus has 2048 / 8 = 256 bytes. After it comes only the exponent as a DER integer, 02 03
  // 01 00 01, which is 5 bytes, so the slice starts 261 bytes before the end.
  const Signed it = sign(pki::rsa(2048), 256, pki::tlv(0x02, exponent).size());
  measure("verify RSA-2048/qor", 1,
          [=] { return verify(it, QOR_SIGNATURE_KEY_RSA, exponent.data(), size_of(exponent)); });
  measure("verify RSA-2048/baseline", 1, [=] {
    OSSL_PARAM_BLD* const numbers = OSSL_PARAM_BLD_new();
    BIGNUM* const modulus = BN_bin2bn(it.key.data(), size_of(it.key), nullptr);
    // The builder keeps a pointer to the number and does not copy it yet. Hence `modulus` is freed
    // only after verify_bare() has turned the builder into parameters.
    OSSL_PARAM_BLD_push_BN(numbers, OSSL_PKEY_PARAM_RSA_N, modulus);
    // RSA_F4 is 65537, the same exponent as the bytes 01 00 01 above.
    OSSL_PARAM_BLD_push_uint(numbers, OSSL_PKEY_PARAM_RSA_E, RSA_F4);
    const bool good = verify_bare(it, true, numbers);
    BN_free(modulus);
    return good;
  });
}

// The curve has 256 bits.
void compare_ecdsa(const char* curve) {
  const std::string goal = std::string{"verify "} + curve;
  // An uncompressed point is one format byte and two coordinates of 32 bytes, 65 in all, and it
  // ends the DER encoding, so nothing follows it.
  const Signed it = sign(pki::named_curve(curve), 65, 0);
  // The record and both closures hold only the pointer `curve`. It must outlive the benchmarks, as
  // the string literals passed below do.
  const QOR_ECC_CURVE record{.kind = QOR_CURVE_BY_NAME, .name = curve};
  measure(goal + "/qor", 1,
          [=] { return verify(it, QOR_SIGNATURE_KEY_ECC, &record, sizeof record); });
  measure(goal + "/baseline", 1, [=] {
    OSSL_PARAM_BLD* const numbers = OSSL_PARAM_BLD_new();
    OSSL_PARAM_BLD_push_utf8_string(numbers, OSSL_PKEY_PARAM_GROUP_NAME, curve, 0);
    OSSL_PARAM_BLD_push_octet_string(numbers, OSSL_PKEY_PARAM_PUB_KEY, it.key.data(),
                                     it.key.size());
    return verify_bare(it, false, numbers);
  });
}

// This initialiser runs before main(), so the benchmarks are registered by the time main() asks
// for them to be run. Keys and signatures are made here too, outside any timing.
[[maybe_unused]] const bool registered = [] {
  initCryptoSubsys();
  compare_hashing(64, 1);
  compare_hashing(QOR_MAX_HASH_INPUT, 1);
  compare_hashing(QOR_MAX_HASH_INPUT, 4);
  compare_rsa();
  compare_ecdsa("prime256v1");
  compare_ecdsa("brainpoolP256r1");
  return true;
}();

}  // namespace
}  // namespace qor::test
