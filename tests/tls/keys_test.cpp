// The exported steps of the key schedule and of the key exchanges.
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include "crypto/random.hpp"
#include "tls/client.hpp"

namespace qor::test {
namespace {

// The label is part of seed here, as TLS1-PRF takes one run of bytes. The arguments come by value
// because the OSSL_PARAM constructors want pointers that are not const.
Data libcrypto_prf(std::string digest, Data secret, Data seed, size_t size) {
  EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "TLS1-PRF", nullptr);
  EVP_KDF_CTX* context = EVP_KDF_CTX_new(kdf);
  // The entries point into digest, secret and seed, which therefore have to outlive the
  // derivation. A size of 0 has the length of the string measured.
  const OSSL_PARAM inputs[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest.data(), 0),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SECRET, secret.data(), secret.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SEED, seed.data(), seed.size()),
      OSSL_PARAM_construct_end()};
  Data output(size);
  EXPECT_EQ(EVP_KDF_derive(context, output.data(), size, inputs), 1);
  EVP_KDF_CTX_free(context);
  EVP_KDF_free(kdf);
  return output;
}

// A context that has server()'s certificate as its peer's, and server()'s key as its own.
struct Mirror : Client {
  explicit Mirror(uint16_t suite) {
    (*this)->negotiation.suite_id = suite;
    identify_as(server());
    // Lengths of the message, the list and the certificate. The type byte is left out, since the
    // parser starts behind it.
    const Data chain = counted(3, counted(3, counted(3, server().der())));
    tls_parse_certificate(*this, chain.data(), size_of(chain));
  }
};

TEST(Keys, ThePrfFollowsTheVersionAndTheSuite) {
  // TLS 1.2 takes the hash from the suite, with SHA-256 for the older ones; TLS 1.0 combines MD5
  // and SHA-1 whatever the suite.
  const std::tuple<uint16_t, uint16_t, const char*> rows[] = {
      {0x0303, 0x002F, "SHA256"}, {0x0303, 0xC030, "SHA384"}, {0x0301, 0x002F, "MD5-SHA1"}};
  // The odd length matters for TLS 1.0, which splits the secret into two halves of 24 bytes that
  // share the middle one.
  const Data secret = counting(47), seed = text("labelonetwo");
  for (const auto& [version, suite, digest] : rows) {
    Client tls{version};
    tls->negotiation.suite_id = suite;
    Data output(100, 0xEE);
    // The same eleven bytes as in seed, handed over as "label", "one" and "two". 100 is no
    // multiple of a digest size, so the last block has to be cut.
    _private_tls_prf(tls, output.data(), 100, secret.data(), 47, &seed[0], 5, &seed[5], 3, &seed[8],
                     3);
    EXPECT_EQ(output, libcrypto_prf(digest, secret, seed, 100)) << digest;
  }

  Data mixed = libcrypto_prf("SHA256", secret, seed, 40);
  // The helper XORs its stream into the buffer, as the TLS 1.0 combination needs. Over a buffer
  // that already holds the same stream this leaves zeros; 40 bytes reach into a second block of
  // 32.
  _private_tls_prf_helper(1, 32, mixed.data(), 40, secret.data(), 47, &seed[0], 5, &seed[5], 6,
                          nullptr, 0);
  EXPECT_EQ(mixed, Data(40));
}

TEST(Keys, TheHandshakeHashRunsOnUntilItIsDone) {
  Client tls;
  Data digest(48);
  // Nothing has been hashed yet, so there is no digest to give.
  EXPECT_EQ(_private_tls_get_hash(tls, digest.data()), 0);
  _private_tls_update_hash(tls, text("a").data(), 1);
  EXPECT_EQ(_private_tls_get_hash(tls, digest.data()), 32);
  // Must not start afresh when a hash is already running, or the "a" would be lost.
  _private_tls_ensure_hash(tls);
  _private_tls_update_hash(tls, text("bc").data(), 2);
  // The suite becomes known after data has gone in, as in a real handshake. What came before must
  // count for SHA-384 too, though the digest asked for above had 32 bytes.
  tls->negotiation.suite_id = 0xC030;
  EXPECT_EQ(_private_tls_done_hash(tls, digest.data()), 48);
  EXPECT_EQ(hex(slice(digest, 0, 8)), "CB 00 75 3F 45 A3 5E 8B");  // FIPS 180-4's "abc"
  // Taking the digest with done_hash ends the hash, while get_hash above left it running.
  EXPECT_EQ(_private_tls_get_hash(tls, digest.data()), 0);
}

TEST(Keys, TheCbcStatesChainOn) {
  // NIST SP 800-38A, F.2.1.
  const Data key = bytes("2B7E151628AED2A6ABF7158809CF4F3C"), iv = counting(16);
  const Data plain = bytes("6BC1BEE22E409F96E93D7E117393172A AE2D8A571E03AC9C9EB76FAC45AF8E51");
  const Data cipher = bytes("7649ABAC8119B246CEE98E9B12E9197D 5086CB9B507219EE95DB113A917678B2");
  Client tls;
  tls->negotiation.suite_id = 0x002F;
  Data output(32, 0xEE);
  // Without keys the call fails, and it clears the output rather than leave the old bytes in it.
  EXPECT_EQ(_private_tls_crypto_encrypt(tls, plain.data(), output.data(), 32), -1);
  EXPECT_EQ(output, Data(32));

  // Both directions get the same key and IV, so that the context can decrypt what it has
  // encrypted.
  ASSERT_EQ(_private_tls_crypto_create(tls, 16, key.data(), iv.data(), key.data(), iv.data()), 0);
  // Two calls of one block must equal one call of two: the last cipher block is kept as the IV of
  // the next call.
  for (const int at : {0, 16}) _private_tls_crypto_encrypt(tls, &plain[at], &output[at], 16);
  EXPECT_EQ(output, cipher);
  EXPECT_EQ(_private_tls_crypto_decrypt(tls, cipher.data(), output.data(), 32), 0);
  EXPECT_EQ(output, plain);
}

TEST(Keys, AnRsaExchangeGivesBothSidesTheKeysOfTheStandard) {
  Mirror ours{0x002F}, theirs{0x002F};
  // There is no premaster secret yet, so neither step has anything to work on, and both give 0.
  EXPECT_EQ(_private_tls_compute_key(ours, 48), 0);
  EXPECT_EQ(_private_tls_expand_key(ours), 0);

  tls_packet* packet = tls_create_packet(ours, 22, 0x0303, 0);
  {
    // Lives only inside these braces, so the fixed random bytes serve the premaster secret and
    // nothing after it.
    const crypto::InjectedRandom premaster{counting(48)};
    EXPECT_EQ(_private_tls_build_random(packet), 258);
  }
  // Skips the record header of 5 and the message length of 3; the 258 bytes left are a length of 2
  // and the RSA block of 256.
  const Data body = slice(adopt(packet), 5 + 3, 258);
  EXPECT_EQ(_private_tls_parse_random(theirs, body.data(), 258), 258);

  // The version takes the place of the first two random bytes, so the rest counts on from 2. No
  // hellos were exchanged, so both randoms are zeros, 64 bytes together.
  const Data master = libcrypto_prf("SHA256", bytes("0303") + counting(46, 2),
                                    text("master secret") + Data(64), 48);
  // 40 bytes are enough for the two SHA-1 MAC keys that open the key block: the client's at 0, the
  // server's at 20.
  const Data block = libcrypto_prf("SHA256", master, text("key expansion") + Data(64), 40);
  // What the MAC covers: the sequence number 0, the record header with the plain length 2, and the
  // data. The call below is given no sequence number; it comes from the context.
  const Data covered = bytes("00*8 17 0303 0002 'hi'");
  for (const bool local : {false, true}) {
    Data expected(20), mac(20);
    EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA1", nullptr, &block[local ? 0 : 20], 20, covered.data(),
              covered.size(), expected.data(), 20, nullptr);
    _private_tls_hmac_message(local, local ? ours : theirs, &covered[8], &covered[13], 2,
                              mac.data(), 20);
    EXPECT_EQ(mac, expected);
  }
}

TEST(Keys, ABadPremasterSecretIsReplacedWithoutASign) {
  const Mirror tls{0x002F};
  // A sound secret, one with the wrong version, and one that is a byte short at 47.
  for (const Data& secret : {bytes("0303 AA*46"), bytes("0301 AA*46"), bytes("0303 AA*45")}) {
    uint32_t length = 0;
    const Data sealed =
        adopt(_private_tls_encrypt_rsa(tls, secret.data(), size_of(secret), &length), length);
    const crypto::InjectedRandom stand_in{bytes("55*48")};
    // The bad ones come back as the right version and 46 random bytes, also 48 long, so the caller
    // sees no failure.
    EXPECT_EQ(adopt(_private_tls_decrypt_rsa(tls, sealed.data(), 256, &length), length),
              secret == bytes("0303 AA*46") ? secret : bytes("0303 55*46"));
  }
}

TEST(Keys, RsaSignaturesAreThoseOfLibcrypto) {
  const Mirror tls{0x002F};
  const Data data = text("abc");
  const std::pair<int, const char*> hashes[] = {
      {1, "MD5"}, {2, "SHA1"}, {4, "SHA256"}, {5, "SHA384"}, {6, "SHA512"}};
  Data signature(256);
  uint32_t length = 256;
  for (const auto& [id, digest] : hashes) {
    EXPECT_EQ(_private_tls_sign_rsa(tls, id, data.data(), 3, signature.data(), &length), 1);
    EXPECT_EQ(signature, server().sign(digest, data)) << digest;
    EXPECT_EQ(_private_tls_verify_rsa(tls, id, signature.data(), 256, data.data(), 3), 1);
    // One byte less of data is a mismatch, which gives 0, unlike the -1 for the unknown hash
    // below.
    EXPECT_EQ(_private_tls_verify_rsa(tls, id, signature.data(), 256, data.data(), 2), 0);
  }
  // 255 selects MD5 followed by SHA-1, 16 + 20 = 0x24 bytes, wrapped with the SHA-1 identifier as
  // the expected bytes show.
  EXPECT_EQ(_private_tls_sign_rsa(tls, 255, data.data(), 3, signature.data(), &length), 1);
  EXPECT_EQ(signature, server().sign(nullptr, bytes("3031 3009 06052B0E03021A 0500 0424 "
                                                    "900150983CD24FB0D6963F7D28E17F72 "
                                                    "A9993E364706816ABA3E25717850C26C9CD0D89D")));
  EXPECT_EQ(_private_tls_sign_rsa(tls, 3, data.data(), 3, signature.data(), &length), -1);
  // One byte less than the 2048-bit key needs: signing fails and length stays as it was.
  length = 255;
  EXPECT_EQ(_private_tls_sign_rsa(tls, 4, data.data(), 3, signature.data(), &length), 0);
  EXPECT_EQ(length, 255U);
}

TEST(Keys, DhWorksOnSmallNumbers) {
  Client tls;
  QOR_TLS_DH_KEY* key = _private_tls_dhe_create(tls);
  // Makes the private exponent 6, so that the public value can be worked out by hand.
  const crypto::InjectedRandom x{bytes("00 06")};
  ASSERT_EQ(_private_tls_dh_make_key(2, key, "107", "\x05", 0, 1), 0);  // p = 263

  Data p(2), g(2), y(2);
  // Capacities going in, real lengths coming out: p needs 2 bytes, g and y one each, and the byte
  // left over in those two stays 0.
  uint32_t sizes[] = {2, 2, 2};
  EXPECT_EQ(_private_tls_dh_export_pqY(p.data(), &sizes[0], g.data(), &sizes[1], y.data(),
                                       &sizes[2], key),
            0);
  EXPECT_THAT(sizes, ::testing::ElementsAre(2, 1, 1));
  EXPECT_EQ(hex(p + g + y), "01 07 05 00 6C 00");  // 5^6 = 59 * 263 + 108

  uint32_t length = 0;
  EXPECT_EQ(_private_tls_dh_shared_secret(key, bytes("02").data(), 1, y.data(), &length), -1);
  // 2^6 = 64 is below 263 and so is the secret itself. The call uses up the context's key, as the
  // null from the repeated call shows, so key must not be used from here on.
  EXPECT_EQ(adopt(_private_tls_decrypt_dhe(tls, bytes("02").data(), 1, &length, 1), length),
            Data{64});
  EXPECT_EQ(_private_tls_decrypt_dhe(tls, bytes("02").data(), 1, &length, 1), nullptr);
}

TEST(Keys, EcdhGivesBothSidesOneSecret) {
  Client sides[2];
  Data points[2], secrets[2];
  // Both points have to exist before either secret can be derived, hence two loops.
  for (const int i : {0, 1}) {
    ASSERT_EQ(_private_tls_ecc_dhe_create(sides[i]), 0);
    points[i] = copy(sides[i]->negotiation.ecdh_key->public_point());
  }
  for (const int i : {0, 1}) {
    uint32_t length = 0;
    // Each side takes the point of the other. 65 is the size of an uncompressed P-256 point; the
    // secret is its 32-byte x coordinate after the multiplication.
    secrets[i] =
        adopt(_private_tls_decrypt_ecc_dhe(sides[i], points[1 - i].data(), 65, &length, 1), length);
  }
  EXPECT_EQ(secrets[0].size(), 32U);
  EXPECT_EQ(secrets[0], secrets[1]);
}

}  // namespace
}  // namespace qor::test
