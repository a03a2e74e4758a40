// Public keys, signature algorithms and signatures of certificates.
#include <gtest/gtest.h>

#include <qor/lowlevel/algorithms.h>
#include <qor/x509.h>

#include "support/outputs.hpp"
#include "support/pki.hpp"

namespace qor::test {
namespace {

using pki::Outline;
using pki::tlv;

// Checks the signature of certificate with the public key of issuer; a self-signed certificate is
// passed as both.
QOR_STATUS verdict(const Data& certificate, const Data& issuer) {
  return X509VerifyDerCertSignature(certificate.data(), size_of(certificate), issuer.data(),
                                    size_of(issuer));
}

// The outcome of X509ParsePubKey() on one certificate. The parser gets a pointer without a size,
// so the DER has to be complete. Keep the certificate alive while key or params are read.
struct ParsedKey {
  explicit ParsedKey(const Data& certificate)
      : status(X509ParsePubKey(certificate.data(), &key, &size, &bits, &type, &curve, &params)) {}

  const uint8_t* key = nullptr;
  const uint8_t* params = nullptr;
  // No test here expects a 9, so an output that the parser leaves alone shows up.
  uint32_t size = 9, bits = 9, type = 9, curve = 9;
  // Has to stay the last member: members are initialized in order of declaration, and this one's
  // initializer runs the parser, which writes to the others. Declared first, it would have its
  // results overwritten by nullptr and 9.
  QOR_STATUS status;
};

// modulus is the INTEGER's content, so with a top byte such as C5 it needs a leading 00 to stay
// positive. exponent is a whole element, and "" leaves it out.
Data rsa_outline(const Data& modulus, const char* exponent = "02 01 03") {
  const Data key = tlv(0x03, bytes("00") + tlv(0x30, tlv(0x02, modulus) + bytes(exponent)));
  return Outline{.key_info = tlv(0x30, tlv(0x30, "06 09 2A864886F70D010101 05 00") + key)}.der();
}

// parameters is the whole element after the key type's identifier: a curve's identifier, a
// SEQUENCE of spelled-out parameters, or NULL. bit_string starts with the count of unused bits,
// then comes the point.
Data ecc_outline(const char* parameters, const char* bit_string) {
  const Data algorithm = tlv(0x30, bytes("06 07 2A8648CE3D0201") + bytes(parameters));
  return Outline{.key_info = tlv(0x30, algorithm + tlv(0x03, bit_string))}.der();
}

constexpr const char* kBrainpool256 = "06 09 2B2403030208010107";

TEST(X509Key, EachTypeIsDescribed) {
  const Data rsa = rsa_outline(bytes("00 C5*256"));
  const ParsedKey modulus{rsa};
  // The modulus comes back without its sign byte, so 256 * 8 = 2048 bits. A curve of 34 means that
  // none was named.
  EXPECT_EQ(std::tie(modulus.status, modulus.type, modulus.bits, modulus.curve),
            std::tuple(QOR_OK, 0, 2048, 34));
  EXPECT_EQ(copy({modulus.key, modulus.size}), bytes("C5*256"));
  EXPECT_EQ(copy({modulus.params, 3}), bytes("02 01 03"));

  const Data named = ecc_outline(kBrainpool256, "00 04 11*64");
  const ParsedKey point{named};
  EXPECT_EQ(std::tie(point.status, point.type, point.bits, point.curve, point.params),
            std::tuple(QOR_OK, 1, 256, 23, nullptr));
  EXPECT_EQ(copy({point.key, point.size}), bytes("04 11*64"));

  const Data spelled_out = ecc_outline("30 01 77", "00 04 11*132");
  const ParsedKey domain{spelled_out};
  // With spelled-out parameters the size comes from the point: 132 / 2 = 66 bytes a coordinate,
  // 528 bits. The contents of the SEQUENCE are not examined, or 77 would not pass.
  EXPECT_EQ(std::tie(domain.status, domain.type, domain.bits, domain.curve),
            std::tuple(QOR_OK, 2, 528, 34));
  EXPECT_EQ(copy({domain.params, 3}), bytes("30 01 77"));
}

TEST(X509Key, UnusableKeysHaveTheirStatuses) {
  // What parsing says, and what verifying with the key says if parsing succeeds.
  const std::tuple<Data, QOR_STATUS, QOR_STATUS> cases[] = {
      {rsa_outline(bytes("00 C5*125")), X509_UNSUPPORTED_PUBLIC_KEY_SIZE, 0},
      {rsa_outline(bytes("00 C5*128"), ""), X509_WRONG_DATA, 0},
      {rsa_outline(bytes("00 C5*128"), "02 01 01"), QOR_OK, X509_WRONG_RSA_PUBLIC_KEY_FORMAT},
      {ecc_outline("06 05 2B81040001", "00 04 11*42"), X509_UNSUPPORTED_ECC_CURVE, 0},
      {ecc_outline(kBrainpool256, "00 02 11*32"), X509_UNSUPPORTED_PUBLIC_KEY_TYPE, 0},
      {ecc_outline(kBrainpool256, "01 04 11*64"), X509_WRONG_DATA, 0},
      {ecc_outline("30 00", "01 04 11*64"), X509_UNSUPPORTED_ECC_CURVE, 0},
      {ecc_outline(kBrainpool256, "00 04 11*64"), QOR_OK, X509_WRONG_ECC_PUBLIC_KEY_FORMAT},
      {ecc_outline("30 00", "00 04 11*64"), QOR_OK, X509_WRONG_ECC_PUBLIC_KEY_FORMAT},
      {ecc_outline("05 00", "00 04 11*64"), QOR_OK, X509_UNKNOWN_PUBLIC_KEY_TYPE},
      {Outline{.key_info = tlv(0x30, "30 05 06 03 2B6570 03 01 00")}.der(),
       X509_UNSUPPORTED_PUBLIC_KEY_TYPE, 0},
  };
  // The last column is unused where parsing fails. Parsing lets through an RSA exponent of 1, a
  // point that is not on its curve, and NULL as parameters; verifying refuses them with statuses
  // of its own.
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    const auto& [issuer, parsing, verifying] = row;
    const ParsedKey parsed{issuer};
    EXPECT_EQ(parsed.status, parsing);
    EXPECT_EQ(verdict(Outline{}.der(), issuer), parsing == QOR_OK ? verifying : parsing);
    if (parsing == QOR_OK) continue;
    // A failed parse replaces the starting 9s: type 3, sizes 0, curve 34.
    EXPECT_EQ(std::tie(parsed.type, parsed.size, parsed.bits, parsed.curve),
              std::tuple(3, 0, 0, 34));
  }
}

TEST(X509Key, ParsingTakesSevenModulusSizesAndVerifyingAnyFrom1024To16384Bits) {
  // The size of the modulus in bytes, and whether parsing and verifying take it.
  const std::tuple<uint32_t, bool, bool> cases[] = {
      {127, false, false}, {128, true, true},   {248, true, true},
      {320, false, true},  {512, true, true},   {513, false, true},
      {768, false, true},  {2048, false, true}, {2049, false, false}};
  // Verifying has a range of its own: 127 * 8 = 1016 bits falls below 1024 and 2049 * 8 = 16392
  // above 16384, while 320 bytes, which parsing refuses, are accepted.
  for (const auto& [size, listed, verifiable] : cases) {
    SCOPED_TRACE(size);
    const Data issuer = rsa_outline(bytes("00") + Data(size, 0xC5));
    EXPECT_EQ(ParsedKey{issuer}.status, listed ? QOR_OK : X509_UNSUPPORTED_PUBLIC_KEY_SIZE);
    EXPECT_EQ(checkRSAKeySize(size), listed);
    // Past the key, the outline's signature algorithm is found to be no AlgorithmIdentifier.
    EXPECT_EQ(verdict(Outline{}.der(), issuer),
              verifiable ? PKCS7_WRONG_DATA : X509_UNSUPPORTED_PUBLIC_KEY_SIZE);
  }
}

// The certificate with another signatureAlgorithm after its signed part, which is not signed.
Data said_signed_with(const Data& certificate, const Data& algorithm) {
  // The parts are the signed part, the algorithm and the signature. The algorithm's copy inside
  // the signed part stays as it was, so the signature still covers the same bytes.
  const std::vector<Data> parts = pki::children(certificate);
  return tlv(0x30, parts.at(0) + algorithm + parts.at(2));
}

Data outer_algorithm(const Data& certificate) {
  return std::get<Data>(part_of(certificate, X509GetSignatureAlgorithm));
}

TEST(X509Signature, RsaKeysOutsideTheSevenSizes) {
  const pki::Workshop shop;
  shop.make_key("leaf", pki::named_curve("P-256"));
  for (const char* key : {"rsa2560", "rsa6144-1"}) {
    SCOPED_TRACE(key);
    shop.take_key("root", key);
    const Data root = shop.self_sign("root");
    EXPECT_EQ(ParsedKey{root}.status, X509_UNSUPPORTED_PUBLIC_KEY_SIZE);
    EXPECT_EQ(verdict(root, root), QOR_OK);
    for (const std::string& scheme : {std::string{"-sha256"}, pki::pss("sha384", "sha256", 48)}) {
      const Data leaf = shop.issue("leaf", "root", scheme);
      EXPECT_EQ(verdict(leaf, root), QOR_OK) << scheme;
      // The replacement has the same length, so the DER stays well formed and the change is left
      // for the signature check to find.
      EXPECT_EQ(verdict(pki::replaced(leaf, bytes("'leaf'"), bytes("'loaf'")), root),
                X509_WRONG_SIGNATURE)
          << scheme;
    }
  }
}

TEST(X509Signature, PssParametersLeftOutHaveTheirDefaults) {
  const pki::Workshop shop;
  shop.make_key("root", pki::rsa(1024));
  shop.make_key("leaf", pki::named_curve("P-256"));
  // openssl leaves out each field that equals its default.
  const std::pair<std::string, const char*> cases[] = {
      {pki::pss("sha1", "sha1", 20), "every field"},
      {pki::pss("sha256", "sha256", 20), "the salt size"},
      {pki::pss("sha256", "sha1", 32), "the mask's hash"},
      {pki::pss("sha1", "sha512", 32), "the hash"},
  };
  for (const auto& [scheme, left_out] : cases) {
    SCOPED_TRACE(left_out);
    const Data root = shop.self_sign("root", scheme);
    const Data leaf = shop.issue("leaf", "root", scheme);
    EXPECT_EQ(verdict(root, root), QOR_OK);
    EXPECT_EQ(verdict(leaf, root), QOR_OK);
    EXPECT_EQ(verdict(pki::replaced(leaf, bytes("'leaf'"), bytes("'loaf'")), root),
              X509_WRONG_SIGNATURE);

    // The parameters alone, as their reader has always wanted them: all spelled out.
    const Data algorithm = outer_algorithm(leaf);
    uint32_t number = 0, size = 0, hash = 0, salt_size = 0;
    int32_t kind = 0, mask_hash = 0;
    const uint8_t* parameters = nullptr;
    ASSERT_EQ(pkcs7ParseDERSignatureScheme(algorithm.data(), &number, &kind, &parameters, &size),
              QOR_OK);
    // Verification fills in the defaults; this reader on its own does not, and refuses the same
    // parameters.
    EXPECT_EQ(pkcs7ParseRsaPSSParams(parameters, size, &hash, &mask_hash, &salt_size),
              PKCS7_WRONG_DATA);
  }
}

TEST(X509Signature, PssDefaultsAreSha1AndASaltOf20) {
  const Data sha1 = tlv(0x30, "06 05 2B0E03021A 05 00");
  const Data sha256 = tlv(0x30, "06 09 608648016503040201 05 00");
  // The fields of the parameters have tags 0 for the hash, 1 for the mask function with its own
  // hash, 2 for the salt size and 3 for the trailer, in this order. salt() takes hex, so "14" is
  // 20 and "20" is 32.
  const auto hash = [](const Data& algorithm) { return tlv(0xA0, algorithm); };
  const auto mask = [](const Data& algorithm) {
    return tlv(0xA1, tlv(0x30, bytes("06 09 2A864886F70D010108") + algorithm));
  };
  const auto salt = [](const char* size) { return tlv(0xA2, tlv(0x02, size)); };
  const auto pss = [](const Data& fields) {
    return tlv(0x30, bytes("06 09 2A864886F70D01010A") + tlv(0x30, fields));
  };

  const pki::Workshop shop;
  shop.make_key("root", pki::rsa(1024));
  const Data by_default = shop.self_sign("root", pki::pss("sha1", "sha1", 20));
  const Data sha256_32 = shop.self_sign("root", pki::pss("sha256", "sha256", 32));
  // Only the signatureAlgorithm after the signed part is replaced: each row tells in its own words
  // how the certificate was signed, or tells it wrong.
  const std::tuple<const Data&, Data, QOR_STATUS> cases[] = {
      {by_default, pss(hash(sha1) + mask(sha1) + salt("14")), QOR_OK},
      {by_default, pss(hash(sha1)), QOR_OK},
      {by_default, pss(mask(sha1) + salt("14")), QOR_OK},
      {by_default, pss(salt("14") + bytes("A3 03 02 01 01")), QOR_OK},
      {by_default, pss(salt("14") + bytes("A3 03 02 01 02")), PKCS7_UNSUPPORTED_SIGNATURE_SCHEME},
      {by_default, pss(salt("20")), X509_WRONG_SIGNATURE},
      {by_default, pss(hash(sha256)), X509_WRONG_SIGNATURE},
      {by_default, pss(mask(sha1) + hash(sha1)), PKCS7_WRONG_DATA},
      {by_default, pss(salt("14") + salt("14")), PKCS7_WRONG_DATA},
      {sha256_32, pss(hash(sha256) + mask(sha256) + salt("20")), QOR_OK},
      {sha256_32, pss(mask(sha256) + salt("20")), X509_WRONG_SIGNATURE},
      {sha256_32, pss(hash(sha256) + salt("20")), X509_WRONG_SIGNATURE},
      {sha256_32, pss(hash(sha256) + mask(sha256)), X509_WRONG_SIGNATURE},
  };
  // The first row shows that the outer algorithm need not equal the signed one byte for byte:
  // defaults may be spelled out. Fields out of order or repeated are malformed, while well-formed
  // but untrue ones end in a wrong signature.
  for (const auto& [certificate, algorithm, status] : cases) {
    SCOPED_TRACE(hex(algorithm));
    EXPECT_EQ(verdict(said_signed_with(certificate, algorithm), certificate), status);
  }
}

TEST(X509Signature, EveryScheme) {
  const pki::Workshop shop;
  shop.make_key("leaf", pki::named_curve("P-256"));
  // The RSA size makes room for the largest salts. 1280 bits are 160 bytes, and 160 - 20 - 2 = 138
  // is the most that SHA-1 leaves. SHA-512 with a salt of 64 needs 64 + 64 + 2 = 130, more than
  // the 128 bytes of a 1024-bit key.
  const std::pair<std::string, std::vector<std::string>> issuers[] = {
      {pki::rsa(1280),
       {"-sha1", "-sha256", "-sha384", "-sha512", "-sha224", pki::pss("sha256", "sha256", 32),
        pki::pss("sha512", "sha224", 64), pki::pss("sha224", "sha384", 0),
        // A salt size from 128 up needs the INTEGER's sign byte.
        pki::pss("sha1", "sha256", 128), pki::pss("sha1", "sha1", 138)}},
      {pki::named_curve("secp384r1"), {"-sha1", "-sha256", "-sha384", "-sha512", "-sha224"}},
      {pki::explicit_curve("brainpoolP256r1"), {"-sha256"}},
      {pki::explicit_curve("secp521r1"), {"-sha512"}},
  };
  for (const auto& [kind, schemes] : issuers) {
    shop.make_key("root", kind);
    // The order matters: the impostor is certified with the first key, then make_key() puts
    // another under the same name, and that one signs the leaves. Name and kind agree, so the key
    // itself is all that can make the impostor fail.
    const Data impostor = shop.self_sign("root");
    shop.make_key("root", kind);
    const Data root = shop.self_sign("root");
    EXPECT_EQ(verdict(root, root), QOR_OK) << kind;
    for (const std::string& scheme : schemes) {
      const Data leaf = shop.issue("leaf", "root", scheme);
      EXPECT_EQ(verdict(leaf, root), QOR_OK) << kind << scheme;
      EXPECT_EQ(verdict(leaf, impostor), X509_WRONG_SIGNATURE) << kind << scheme;
    }
  }
}

TEST(X509Signature, NoChangedByteGoesUnnoticed) {
  const pki::Workshop shop;
  for (const std::string& kind : {pki::rsa(1024), pki::explicit_curve("P-256")}) {
    shop.make_key("root", kind);
    const Data root = shop.self_sign("root");
    const Data signature = std::get<Data>(part_of(root, X509GetSignature));
    // The 4 is the outer SEQUENCE's header, 30 82 and two length bytes, which presumes contents of
    // 256 to 65535 bytes.
    const size_t signed_end = 4 + std::get<Data>(part_of(root, X509GetTbs)).size();
    for (size_t i = 0; i < root.size(); ++i) {
      // Skips the outer algorithm and the BIT STRING's header, which the signature does not cover.
      // The signature's value, at the very end, is not skipped.
      if (i >= signed_end && i < root.size() - signature.size()) continue;
      Data forged = root;
      forged[i] ^= 0x04;
      EXPECT_NE(verdict(forged, root), QOR_OK) << "byte " << i;
      // Here the forged certificate is its own issuer, so a change in the public key takes effect;
      // against root, the genuine key is used. The status depends on the byte, so any failure will
      // do.
      EXPECT_NE(verdict(forged, forged), QOR_OK) << "byte " << i;
    }
  }
}

TEST(X509Signature, EcdsaSignaturesAreDerAndNothingElse) {
  const pki::Workshop shop;
  shop.make_key("root", pki::named_curve("P-256"));
  const Data root = shop.self_sign("root");
  const Data signature = shop.sign_ecdsa("root", pki::children(root).at(0));
  EXPECT_EQ(verdict(pki::signed_anew(root, signature), root), QOR_OK);
  for (const auto& [form, other] : pki::non_der_forms(signature)) {
    EXPECT_EQ(verdict(pki::signed_anew(root, other), root),
              CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR)
        << form;
  }
}

TEST(X509Signature, Refusals) {
  const pki::Workshop shop;
  shop.make_key("rsa", pki::rsa(1024));
  shop.make_key("ecc", pki::named_curve("P-256"));
  const Data rsa = shop.self_sign("rsa");
  const Data ecc = shop.self_sign("ecc");
  EXPECT_EQ(verdict(ecc, rsa), X509_SIGNATURE_NOT_MATCH_CA_PUBLIC_KEY);
  EXPECT_EQ(verdict(rsa, ecc), X509_SIGNATURE_NOT_MATCH_CA_PUBLIC_KEY);
  EXPECT_EQ(verdict(rsa + bytes("00"), rsa), X509_WRONG_LENGTH);
  EXPECT_EQ(verdict(rsa, rsa + bytes("00")), X509_WRONG_LENGTH);
  // MD5 is refused for certificates, though DigitalSignatureVerifyHash() itself verifies it.
  EXPECT_EQ(verdict(shop.self_sign("rsa", "-md5"), rsa), PKCS7_UNSUPPORTED_SIGNATURE_SCHEME);
  // A signature is whole bytes: one whose BIT STRING says that its last bits are unused is not it.
  const Data signature = std::get<Data>(part_of(rsa, X509GetSignature));
  // The byte before the signature is the count of unused bits; it changes from 00 to 03 and the
  // lengths stay.
  const Data bits_left = pki::replaced(rsa, bytes("00") + signature, bytes("03") + signature);
  EXPECT_EQ(verdict(bits_left, rsa), X509_WRONG_DATA);
  // The algorithm fits the key this time, but the outline's signature is plain text and not a DER
  // pair of INTEGERs.
  EXPECT_EQ(verdict(Outline{.algorithm = tlv(0x30, "06 08 2A8648CE3D040302")}.der(), ecc),
            CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR);
}

TEST(SignatureScheme, Identifiers) {
  // The kind is 0 for PKCS #1, 1 for PSS and 2 for ECDSA; 13 and -1 mean that no scheme was found.
  // The NULL after an RSA identifier is not reported as parameters. For PSS the contents are not
  // examined here, so 30 01 55 passes with its 3 bytes.
  const std::tuple<const char*, QOR_STATUS, uint32_t, int32_t, uint32_t> cases[] = {
      {"06 09 2A864886F70D010110 05 00", QOR_OK, 6, 0, 0},
      {"06 09 2A864886F70D01010A 30 01 55", QOR_OK, 7, 1, 3},
      {"06 07 2A8648CE3D0401", QOR_OK, 8, 2, 0},
      {"06 08 2A8648CE3D040301", QOR_OK, 12, 2, 0},
      {"06 09 2A864886F70D010101 05 00", PKCS7_UNSUPPORTED_SIGNATURE_SCHEME, 13, -1, 0},
      {"06 09 2A864886F70D01010A", PKCS7_WRONG_DATA, 13, -1, 0},
      {"06 09 2A86", PKCS7_WRONG_DATA, 13, -1, 0},
  };
  for (const auto& [contents, status, number, kind, parameters_size] : cases) {
    SCOPED_TRACE(contents);
    const Data algorithm = tlv(0x30, contents);
    uint32_t scheme = 99, size = 99;
    int32_t found = -1;
    const uint8_t* parameters = nullptr;
    EXPECT_EQ(pkcs7ParseDERSignatureScheme(algorithm.data(), &scheme, &found, &parameters, &size),
              status);
    EXPECT_EQ(std::tie(scheme, found, size), std::tie(number, kind, parameters_size));
    // The SEQUENCE's header takes 2 bytes and the identifier 11, so the parameters start 13 bytes
    // into the input itself, not in a copy.
    EXPECT_EQ(parameters, size == 0 ? nullptr : &algorithm[13]);
    EXPECT_EQ(std::tuple(isSignatureSchType_RSA_PKCS1(scheme), isSignatureSchType_RSA_PSS(scheme),
                         isSignatureSchType_ECDSA(scheme)),
              std::tuple(kind == 0, kind == 1, kind == 2));
  }
}

TEST(SignatureScheme, PssParameters) {
  // One hash carries a NULL parameter and the other none; both forms are accepted.
  const Data sha384 = tlv(0x30, "06 09 608648016503040202 05 00");
  const Data sha1 = tlv(0x30, "06 05 2B0E03021A");
  const Data md5 = tlv(0x30, "06 08 2A864886F70D0205");
  // mgf is the last byte of the mask function's identifier: 08 is MGF1, and 09 is refused.
  const auto hashes = [](const Data& hash, const Data& mask, const char* mgf = "08") {
    return tlv(0xA0, hash) +
           tlv(0xA1, tlv(0x30, bytes("06 09 2A864886F70D0101") + bytes(mgf) + mask));
  };
  const Data salt = bytes("A2 03 02 01 30");
  const std::pair<Data, QOR_STATUS> cases[] = {
      {hashes(sha384, sha1) + salt + bytes("A3 03 02 01 01"), QOR_OK},
      {hashes(sha384, sha1) + salt + bytes("A3 03 02 01 02"), PKCS7_UNSUPPORTED_SIGNATURE_SCHEME},
      {hashes(sha384, sha1) + salt + bytes("A3 03 04 01 01"), PKCS7_WRONG_DATA},
      {hashes(sha384, sha1), PKCS7_WRONG_DATA},
      {hashes(sha384, sha1, "09") + salt, PKCS7_WRONG_DATA},
      {hashes(md5, sha1) + salt, PKCS7_UNSUPPORTED_SIGNATURE_SCHEME},
      {hashes(sha384, md5) + salt, PKCS7_UNSUPPORTED_SIGNATURE_SCHEME},
      {hashes(sha384, sha1) + bytes("A2 04 02 02 01 00"), PKCS7_UNSUPPORTED_SIGNATURE_SCHEME},
  };
  for (const auto& [fields, status] : cases) {
    const Data der = tlv(0x30, fields);
    SCOPED_TRACE(hex(der));
    uint32_t hash = 99, salt_size = 99;
    int32_t mask_hash = 99;
    EXPECT_EQ(pkcs7ParseRsaPSSParams(der.data(), size_of(der), &hash, &mask_hash, &salt_size),
              status);
    // Hash 2 is SHA-384, mask hash 0 is SHA-1, and the salt's hex 30 is 48. A failure replaces the
    // starting 99s with 7, 7 and 0, even where the earlier fields were good.
    EXPECT_EQ(std::tie(hash, mask_hash, salt_size),
              status == QOR_OK ? std::tuple(2U, 0, 48U) : std::tuple(7U, 7, 0U));
  }
}

}  // namespace
}  // namespace qor::test
