// DigitalSignatureVerifyHash() on signatures by the openssl command.
#include <gtest/gtest.h>

#include <qor/lowlevel/algorithms.h>

#include "support/outputs.hpp"
#include "support/pki.hpp"

namespace qor::test {
namespace {

template <class T>
Data image_of(const T& object) {
  return copy({reinterpret_cast<const uint8_t*>(&object), sizeof object});
}

// The name goes in as a pointer, not as text, so the string has to outlive the verification. The
// literals and the ecc_curve_names entries passed here do.
Data curve_record(uint32_t kind, uint32_t index, const char* name = nullptr) {
  return image_of(QOR_ECC_CURVE{kind, index, name, nullptr});
}

// The arguments of one verification; the defaults suit RSA with PKCS #1 padding over SHA-256.
struct Request {
  uint32_t hash = QOR_HASH_SHA256;
  uint32_t padding = QOR_RSA_PADDING_PKCS1;
  uint32_t kind = QOR_SIGNATURE_KEY_RSA;
  Data digest, signature, signature_params, key, key_params;

  QOR_STATUS verdict() const {
    return DigitalSignatureVerifyHash(hash, padding, kind, digest.data(), size_of(digest),
                                      signature.data(), size_of(signature), signature_params.data(),
                                      size_of(signature_params), key.data(), size_of(key),
                                      key_params.data(), size_of(key_params));
  }

  // type_identity_t keeps value out of deduction, so T comes from the member alone. That lets
  // with(&R::hash, 8) convert an int and with(&R::key, {}) mean empty bytes.
  template <class T>
  Request with(T Request::*argument, const std::type_identity_t<T>& value) const {
    Request changed = *this;
    changed.*argument = value;
    return changed;
  }
};

// Needs at least one byte. The size stays, and in a DER ECDSA signature the last byte belongs to
// the second INTEGER's value, so the result is still well formed and fails as a mismatch.
Data damaged(Data data) {
  data.back() ^= 2;
  return data;
}

class VerifyHash : public testing::Test {
 protected:
  VerifyHash() {
    initCryptoSubsys();
    shop.write("message", bytes("'message'"));
  }

  Request rsa_request() const {
    shop.make_key("signer", pki::rsa(1024));
    // For 1024 bits the DER starts with 30 81 89, 02 81 81 and a 00 sign byte: 7 bytes, then the
    // 128 of the modulus.
    const Data key = shop.openssl("rsa -in signer.key -RSAPublicKey_out -outform DER");
    return {.key = slice(key, 7, 128), .key_params = bytes("01 00 01")};
  }

  Request ecc_request(uint32_t index) const {
    const std::string name = ecc_curve_names[index];
    // Takes the three digits before the last two characters: "secp192r1" has 9, so substr(4, 3)
    // gives "192".
    const std::string bits = name.substr(name.size() - 5, 3);
    const bool is_nist = name == "secp192r1" || name == "secp256r1";
    shop.make_key("signer", pki::named_curve(is_nist ? "P-" + bits : name));
    const Data info = shop.openssl("pkey -in signer.key -pubout -outform DER");
    // A 04 byte and two coordinates rounded up to whole bytes: 521 bits give 1 + 2 * 66 = 133. The
    // point ends the public key's DER, hence the slice from the back.
    const size_t point_size = 1 + 2 * ((std::stoul(bits) + 7) / 8);
    return sign({.kind = QOR_SIGNATURE_KEY_ECC,
                 .key = slice(info, info.size() - point_size, point_size),
                 .key_params = curve_record(QOR_CURVE_BY_INDEX, index)},
                "-sha256");
  }

  Request sign(Request request, const std::string& options) const {
    // Digest and signature come from the same message and options. The caller keeps hash and
    // padding in step with the options, and signer.key must exist already.
    request.digest = shop.openssl("dgst -binary " + options + " message");
    request.signature = shop.openssl("dgst -sign signer.key " + options + " message");
    return request;
  }

  static void expect_only_this_verifies(const Request& good) {
    EXPECT_EQ(good.verdict(), QOR_OK);
    Request other = good;
    // The first byte matters: ECDSA uses the leftmost bits of a digest longer than the curve's
    // order, so with secp192r1 a change in the last 8 of 32 bytes would go unnoticed.
    other.digest.front() ^= 1;
    EXPECT_EQ(other.verdict(), CRYPTO_SUBSYS_WRONG_SIGNATURE);
    EXPECT_EQ(good.with(&Request::signature, damaged(good.signature)).verdict(),
              CRYPTO_SUBSYS_WRONG_SIGNATURE);
  }

  pki::Workshop shop;
};

TEST_F(VerifyHash, Pkcs1WithEveryHash) {
  Request request = rsa_request();
  // The hash numbers follow the order of the list below, from 0 for SHA-1 to 7 for MD5, so
  // reordering the list breaks the test.
  request.hash = 0;
  for (const std::string hash : {"-sha1", "-sha256", "-sha384", "-sha512", "-sha224", "-sha512-224",
                                 "-sha512-256", "-md5"}) {
    SCOPED_TRACE(hash);
    expect_only_this_verifies(sign(request, hash));
    ++request.hash;
  }
  // The same digest size under another algorithm's name.
  EXPECT_EQ(sign(request, "-sha256").with(&Request::hash, QOR_HASH_SHA512_256).verdict(),
            CRYPTO_SUBSYS_WRONG_SIGNATURE);
}

TEST_F(VerifyHash, BarePaddingAndPss) {
  Request bare = rsa_request().with(&Request::padding, QOR_RSA_PADDING_PKCS1_BARE);
  // 36 bytes, while hash still says SHA-256: bare padding carries no hash identifier, and the
  // digest's size is not held against the hash.
  bare.digest = counting(36);
  bare.signature =
      shop.openssl("pkeyutl -sign -inkey signer.key -in " + shop.write("d", bare.digest));
  expect_only_this_verifies(bare);

  Request pss = sign(bare, pki::pss("sha256", "sha256", 17));
  pss.padding = QOR_RSA_PADDING_PSS;
  // The salt size travels as the four raw bytes of a uint32_t, which is why the two bytes 11 00
  // below are refused as parameters.
  const auto salted = [&](uint32_t size) {
    return pss.with(&Request::signature_params, image_of(size));
  };
  expect_only_this_verifies(salted(17));
  EXPECT_EQ(salted(18).verdict(), CRYPTO_SUBSYS_WRONG_SIGNATURE);
  // To libcrypto, -2 would mean "any size".
  EXPECT_EQ(salted(0xFFFFFFFE).verdict(), CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR);
  EXPECT_EQ(pss.with(&Request::signature_params, bytes("11 00")).verdict(),
            CRYPTO_SUBSYS_INVALID_SIGNATURE_PARAMS);
}

TEST_F(VerifyHash, EveryCurveByIndexAndByName) {
  for (uint32_t index = 0; index < QOR_CURVE_NONE; ++index) {
    SCOPED_TRACE(ecc_curve_names[index]);
    const Request request = ecc_request(index);
    expect_only_this_verifies(request);
    // The index 99 is out of range; with the name in charge it is ignored.
    const Data by_name = curve_record(QOR_CURVE_BY_NAME, 99, ecc_curve_names[index]);
    EXPECT_EQ(request.with(&Request::key_params, by_name).verdict(), QOR_OK);
  }
}

TEST_F(VerifyHash, EcdsaSignaturesAreDerAndNothingElse) {
  for (const uint32_t curve : {13, 25}) {
    SCOPED_TRACE(ecc_curve_names[curve]);
    Request request = ecc_request(curve);
    request.signature = shop.sign_ecdsa("signer", bytes("'message'"));
    EXPECT_EQ(request.verdict(), QOR_OK);
    // Digest and key stay good, so the encoding alone causes the refusal, and it counts as an
    // error, not as a wrong signature.
    for (const auto& [form, signature] : pki::non_der_forms(request.signature)) {
      EXPECT_EQ(request.with(&Request::signature, signature).verdict(),
                CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR)
          << form;
    }
  }
}

TEST_F(VerifyHash, EachWrongArgumentHasItsStatus) {
  using R = Request;
  const R rsa = sign(rsa_request(), "-sha256");
  const R ecc = ecc_request(13);
  const auto named = [&](const char* name) {
    return ecc.with(&R::key_params, curve_record(QOR_CURVE_BY_NAME, 13, name));
  };
  // Rows change one argument of a request that verifies. Some still succeed: a leading zero in the
  // modulus is harmless, and padding is not looked at for ECC keys. An ECDSA signature with r = s
  // = 0 is proper DER, so it is wrong rather than malformed.
  const std::pair<R, QOR_STATUS> cases[] = {
      {rsa.with(&R::hash, 8), CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM},
      {rsa.with(&R::kind, 2), CRYPTO_SUBSYS_INVALID_CIPHER_ALGORITHM},
      {rsa.with(&R::padding, 3), CRYPTO_SUBSYS_INVALID_PADDING_ALGORITHM},
      {rsa.with(&R::key, bytes("00") + rsa.key), QOR_OK},
      {rsa.with(&R::key, {}), CRYPTO_SUBSYS_INVALID_RSA_PUB_KEY},
      {rsa.with(&R::key_params, bytes("00 01")), CRYPTO_SUBSYS_INVALID_RSA_PUB_KEY},
      {rsa.with(&R::signature, bytes("FF*128")), CRYPTO_SUBSYS_WRONG_SIGNATURE},
      {rsa.with(&R::signature, bytes("01*127")), CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR},
      {rsa.with(&R::digest, counting(20)), CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR},
      {ecc.with(&R::padding, 3), QOR_OK},
      {ecc.with(&R::key_params, bytes("00*16")), CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY_PARAMS},
      {ecc.with(&R::key_params, curve_record(3, 13)), CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY_PARAMS},
      {ecc.with(&R::key_params, curve_record(2, 13)), CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE},
      {ecc.with(&R::key_params, curve_record(0, 34)), CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE},
      {named("P-256"), QOR_OK},
      {named("sect163k1"), CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE},
      {named(nullptr), CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE},
      {ecc.with(&R::key, damaged(ecc.key)), CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY},
      {ecc.with(&R::key, bytes("00")), CRYPTO_SUBSYS_INVALID_ECC_PUB_KEY},
      {ecc.with(&R::signature, bytes("30 06 02 01 00 02 01 00")), CRYPTO_SUBSYS_WRONG_SIGNATURE},
      {ecc.with(&R::signature, ecc.signature + bytes("00")),
       CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR},
      {ecc.with(&R::digest, {}), CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR},
  };
  for (const auto& row : cases)
    EXPECT_EQ(row.first.verdict(), row.second) << "row " << &row - cases;
}

}  // namespace
}  // namespace qor::test
