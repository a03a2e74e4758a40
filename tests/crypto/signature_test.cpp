// What the C API cannot reach. tests/apps/crypto/ has every curve, padding and hash.
#include "crypto/signature.hpp"

#include <gtest/gtest.h>

#include "support/scratch.hpp"

namespace qor::crypto {
namespace {

using test::bytes;

// RFC 6979, A.2.5: P-256 and SHA-256 over "sample". Both r and s have their top bit set.
const auto kPoint = bytes(
    "04 60FED4BA255A9D31C961EB74C6356D68C049B8923B61FA6CE669622E60F29FB6"
    " 7903FE1008B8BC99A41AE9E95628BC64F2F1B20C2D7E9F5177A3C294D4462299");
// Each number is 32 bytes long. A raw signature is r followed by s, with nothing to mark where one
// ends.
const auto kR = bytes("EFD48B2AACB6A8FD1140DD9CD45E81D69D2C877B56AAF991C34D0EA84EAF3716");
const auto kS = bytes("F7CB1C942D657C41D436C7A1B6E29F65F3E900DBB9AFF4064DC4AB2F843ACDA8");

TEST(Ecdsa, RawSignatures) {
  using test::operator+;
  const PublicKey key = PublicKey::ec(Curve::Secp256r1, kPoint).value();
  const Bytes digest = hash(Hash::Sha256, as_bytes("sample"));
  const auto verdict = [&](const test::Data& signature) {
    return code_of(verify_ecdsa_raw(key, digest, signature));
  };
  EXPECT_EQ(verdict(kR + kS), QOR_OK);
  // The signature is split in the middle, so 68 bytes give two halves of 34, and leading zeros do
  // not change the numbers.
  EXPECT_EQ(verdict(bytes("00 00") + kR + bytes("00 00") + kS), QOR_OK);
  EXPECT_EQ(verdict(kS + kR), CRYPTO_SUBSYS_WRONG_SIGNATURE);
  // The length is right but r and s are zero, which no valid signature has: a wrong signature, not
  // a malformed one.
  EXPECT_EQ(verdict(bytes("00*64")), CRYPTO_SUBSYS_WRONG_SIGNATURE);
  // 65 bytes can't be halved. Such input, like the empty one below, is reported as an error of the
  // verification.
  EXPECT_EQ(verdict(kR + bytes("00") + kS), CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR);
  EXPECT_EQ(verdict({}), CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR);
}

TEST(PublicKey, FromKeyInfo) {
  // Each row holds the arguments for making a key, the expected status and the size in bits. A
  // curve may be given by name or by explicit parameters: the 320-bit one is recognised by its
  // parameters, and the unsupported sect163k1 fails with a different status in each form.
  const std::tuple<std::string, QOR_STATUS, size_t> cases[] = {
      {"RSA -pkeyopt rsa_keygen_bits:1024", QOR_OK, 1024},
      {"EC -pkeyopt group:secp521r1", QOR_OK, 521},
      {"EC -pkeyopt group:brainpoolP320t1 -pkeyopt encoding:explicit", QOR_OK, 320},
      {"EC -pkeyopt group:sect163k1", CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE, 0},
      {"EC -pkeyopt group:sect163k1 -pkeyopt encoding:explicit",
       CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY_PARAMS, 0},
      {"ED25519", CRYPTO_SUBSYS_INVALID_CIPHER_ALGORITHM, 0},
  };
  const test::Scratch scratch;
  for (const auto& [algorithm, status, bits] : cases) {
    SCOPED_TRACE(algorithm);
    scratch.openssl("genpkey -out key -algorithm " + algorithm);
    const auto key = PublicKey::from_key_info(scratch.openssl("pkey -in key -pubout -outform DER"));
    EXPECT_EQ(code_of(key), status);
    // A refused key has no size, so the failing rows expect 0.
    EXPECT_EQ(key ? key->bits() : 0, bits);
  }
}

}  // namespace
}  // namespace qor::crypto
