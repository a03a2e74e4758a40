/*
 * Tests the pkcs7 functions on document security objects in two ways. SodOutline assembles an
 * object from separate DER elements, so that one can be replaced and each getter's result compared
 * with the element put in. SignedSecurityObject has real ones signed with fresh or given keys, and
 * then alters bytes or moves the signed parts into an outline. That move works because the signed
 * content is the default lds of SodOutline, so the signed digest still fits.
 */
#include <gtest/gtest.h>

#include <qor/lowlevel/der.h>
#include <qor/security_object.h>

#include "support/outputs.hpp"
#include "support/pki.hpp"

namespace qor::test {
namespace {

using Is = BytesOrStatus;
using pki::tlv;

// The argument is the last byte of the hash identifier: 01 is SHA-256, 02 SHA-384, 03 SHA-512, 04
// SHA-224, 06 SHA-512/256 and 08 SHA3-256.
Data sha2(const char* last_arc) {
  return tlv(0x30, bytes("06 09 6086480165030402") + bytes(last_arc));
}

// The hash is filled from the group's number, so a hash taken from the wrong entry is noticed.
Data group_entry(uint8_t group) {
  return tlv(0x30, tlv(0x02, Data{group}) + tlv(0x04, counting(32, group)));
}

// A security object whose certificate and signature are only placeholders.
struct SodOutline {
  Data version = bytes("02 01 03");
  // This hash, the one in lds and the signer's digest_algorithm are all different (SHA-224,
  // SHA-256, SHA-512), so a getter that reads the wrong place returns the wrong value.
  Data digest_algorithms = tlv(0x31, sha2("04"));
  Data content_type = bytes("06 06 678108010101");
  Data lds = tlv(0x30, bytes("02 01 00") + sha2("01") +
                           tlv(0x30, group_entry(1) + group_entry(2) + group_entry(14)));
  Data certificates = tlv(0xA0, tlv(0x30, "'certificate'"));
  Data signer_id = tlv(0x30, "'signer'");
  Data digest_algorithm = sha2("03");
  // Two attributes: a content type with an empty set of values, and a message digest whose value
  // is the six bytes 'digest'.
  Data attributes = tlv(0xA0, tlv(0x30, "06 09 2A864886F70D010903 31 00") +
                                  tlv(0x30, "06 09 2A864886F70D010904 31 08 04 06 'digest'"));
  Data algorithm = tlv(0x30, "'algorithm'");
  Data signature = tlv(0x04, "'signature'");

  Data content() const { return tlv(0x30, content_type + tlv(0xA0, tlv(0x04, lds))); }
  Data signers() const {
    return tlv(0x31, tlv(0x30, bytes("02 01 01") + signer_id + digest_algorithm + attributes +
                                   algorithm + signature));
  }
  // Lengths are worked out anew from the current fields, so a replaced element leaves the elements
  // around it consistent. An empty field simply leaves its element out.
  Data der() const {
    const Data signed_data =
        tlv(0x30, version + digest_algorithms + content() + certificates + signers());
    return tlv(0x77, tlv(0x30, bytes("06 09 2A864886F70D010702") + tlv(0xA0, signed_data)));
  }
};

// For the functions with one number as their output.
template <class Number>
std::pair<QOR_STATUS, size_t> number_in(const Data& sod,
                                        QOR_STATUS (*get)(const uint8_t*, int32_t, Number*)) {
  // 99 is no expected result, so a number that was never written stands out.
  Number number = 99;
  const QOR_STATUS status = get(sod.data(), size_of(sod), &number);
  return {status, number};
}

std::pair<QOR_STATUS, size_t> outcome(QOR_STATUS status, size_t number) { return {status, number}; }

QOR_STATUS verdict(const Data& sod) { return pkcs7VerifySignature(sod.data(), size_of(sod)); }

TEST(SecurityObject, EveryPositionAndGetter) {
  const SodOutline parts;
  const Data sod = parts.der();
  // Each row pairs an element with the function that finds its offset and, if there is one of the
  // same shape, the function that returns its bytes.
  const std::tuple<Data, decltype(&pkcs7GetSignerIdPos), decltype(&pkcs7GetSignerId)> fields[] = {
      {parts.digest_algorithms, pkcs7GetDigestAlgorithmsNodPos, nullptr},
      {parts.content(), pkcs7GetEncapContentInfoNodPos, nullptr},
      {parts.lds, pkcs7GetLDSSecurityObjectPos, pkcs7GetLDSSecurityObject},
      {parts.certificates, pkcs7GetCertNodPos, nullptr},
      {parts.signers(), pkcs7GetSignerInfosNodPos, nullptr},
      {parts.signer_id, pkcs7GetSignerIdPos, pkcs7GetSignerId},
      {parts.digest_algorithm, pkcs7GetSignedAttrsDigestAlgPos, nullptr},
      {parts.attributes, pkcs7GetSignedAttrsPos, pkcs7GetSignedAttrs},
      {parts.algorithm, pkcs7GetSignatureAlgorithmPos, pkcs7GetSignatureAlgorithm},
      {parts.signature, pkcs7GetSignaturePos, nullptr}};
  for (const auto& [element, locate, get] : fields) {
    SCOPED_TRACE(hex(element));
    EXPECT_EQ(number_in(sod, locate), outcome(QOR_OK, pki::offset_of(sod, element)));
    // One byte after the object is already an error: the stated size must match the outer element
    // exactly.
    EXPECT_EQ(number_in(sod + bytes("00"), locate).first, MRTD_WRONG_SOD_LENGTH);
    if (!get) continue;
    EXPECT_EQ(part_of(sod, get), Is{element});
  }
  // These getters return the inside of an element: the certificate without its A0 wrapper, the
  // digest and signature without their octet string header.
  EXPECT_EQ(part_of(sod, pkcs7GetCert), Is{tlv(0x30, "'certificate'")});
  EXPECT_EQ(part_of(sod, pkcs7GetLDSSecurityObjectDigest), Is{bytes("'digest'")});
  EXPECT_EQ(part_of(sod, pkcs7GetSignature), Is{bytes("'signature'")});
  EXPECT_EQ(part_of(sod, pkcs7GetDataGroupHash, uint8_t{14}), Is{counting(32, 14)});
  EXPECT_EQ(part_of(sod, pkcs7GetDataGroupHash, uint8_t{3}), Is{MRTD_DATA_GROUOP_INDEX_NOT_EXIST});
  EXPECT_EQ(number_in(sod, pkcs7GetSignerIdVersion), outcome(QOR_OK, 1));
  EXPECT_EQ(number_in(sod, pkcs7GetDataGroupsHashAlgorithm), outcome(QOR_OK, QOR_HASH_SHA256));
  EXPECT_EQ(number_in(sod, pkcs7GetSignedAttrsDigestAlgorithm), outcome(QOR_OK, QOR_HASH_SHA512));
  uint32_t hash = 99;
  uint64_t reserved = 99;
  EXPECT_EQ(pkcs7GetDigestAlgorithms(sod.data(), size_of(sod), &hash, &reserved), QOR_OK);
  EXPECT_EQ(std::tie(hash, reserved), std::tuple(QOR_HASH_SHA224, 0));
}

// Each outline has one element changed, and the getters for it or for what comes after it must
// fail. The signature in the second one claims two bytes but has one.
TEST(SecurityObject, AFaultHidesOnlyWhatFollowsIt) {
  const Is wrong{MRTD_WRONG_SOD_DATA};
  EXPECT_EQ(part_of(SodOutline{.version = bytes("02 01 01")}.der(), pkcs7GetLDSSecurityObject),
            wrong);
  EXPECT_EQ(part_of(SodOutline{.signature = bytes("04 02 00")}.der(), pkcs7GetSignature), wrong);
  EXPECT_EQ(
      part_of(SodOutline{.attributes = bytes("A0 00")}.der(), pkcs7GetLDSSecurityObjectDigest),
      wrong);

  // The content type is that of a master list. The content is then not accepted as a security
  // object, but the signature behind it can still be located.
  const Data master_list = SodOutline{.content_type = bytes("06 06 678108010102")}.der();
  EXPECT_EQ(part_of(master_list, pkcs7GetLDSSecurityObject), wrong);
  EXPECT_EQ(number_in(master_list, pkcs7GetSignaturePos).first, QOR_OK);

  // The signer is named by key identifier instead of issuer and serial number. The version before
  // it is readable, the attributes after it are not.
  const Data by_key_id = SodOutline{.signer_id = tlv(0x80, "11*20")}.der();
  EXPECT_EQ(number_in(by_key_id, pkcs7GetSignerIdVersion).first, QOR_OK);
  EXPECT_EQ(part_of(by_key_id, pkcs7GetSignedAttrs), wrong);

  EXPECT_EQ(number_in(SodOutline{.digest_algorithm = sha2("08")}.der(),
                      pkcs7GetSignedAttrsDigestAlgorithm),
            outcome(MRTD_UNKNOWN_DIGEST_ALGORITHM, QOR_HASH_NONE));
}

// In the first object the list's length covers two entries, but the enclosing element ends after
// the first. The second entry follows directly, so a reader that trusts only the inner length
// would find group 2. In the second object all lengths are right and the entry lies behind the
// signed element, so group 2 counts as absent.
TEST(SecurityObject, HashesOutsideTheSignedElementDoNotCount) {
  const Data start = bytes("02 01 00") + sha2("01");
  const Data list = tlv(0x30, group_entry(1) + group_entry(2));
  const size_t signed_size = list.size() - group_entry(2).size();
  const Data overflowing = tlv(0x30, start + slice(list, 0, signed_size)) + group_entry(2);
  EXPECT_EQ(part_of(SodOutline{.lds = overflowing}.der(), pkcs7GetDataGroupHash, uint8_t{2}),
            Is{MRTD_WRONG_SOD_DATA});
  const Data appended = tlv(0x30, start + tlv(0x30, group_entry(1))) + group_entry(2);
  EXPECT_EQ(part_of(SodOutline{.lds = appended}.der(), pkcs7GetDataGroupHash, uint8_t{2}),
            Is{MRTD_DATA_GROUOP_INDEX_NOT_EXIST});
}

TEST(SecurityObject, WithoutCertificates) {
  // The certificates are optional. The second round has revocation lists in their place, which
  // must not be mistaken for them.
  for (const char* revocation_lists : {"", "A1 02 30 00"}) {
    const SodOutline parts{.certificates = bytes(revocation_lists)};
    const Data sod = parts.der();
    const size_t place = pki::offset_of(sod, parts.certificates + parts.signers());
    EXPECT_EQ(number_in(sod, pkcs7GetCertNodPos),
              outcome(MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT, place));
    const uint8_t* certificate = nullptr;
    uint32_t size = 99;
    EXPECT_EQ(pkcs7GetCert(sod.data(), size_of(sod), &certificate, &size),
              MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT);
    // The pointer shows where the certificates would have been, with size 0, so a caller must look
    // at the size or the status before using it.
    EXPECT_EQ(std::tie(certificate, size), std::tuple(&sod[place], 0));
    EXPECT_EQ(part_of(sod, pkcs7GetSignerId), Is{parts.signer_id});
    EXPECT_EQ(verdict(sod), MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT);
  }
}

class SignedSecurityObject : public testing::Test {
 protected:
  // Replaces the key called "signer" on every call. A test that signs again with the shop
  // afterwards uses the key of the last call.
  Data signed_by(const std::string& kind, const std::string& options) const {
    shop.make_key("signer", kind);
    return signed_with_key(options);
  }

  // By the key that the signer already has.
  Data signed_with_key(const std::string& options) const {
    shop.self_sign("signer");
    return tlv(0x77, shop.sign("signer", pki::kSecurityObjectType, SodOutline{}.lds, options));
  }

  // With another messageDigest attribute, which is signed.
  static Data with_digest_changed(const Data& sod) {
    // The digest is a signed attribute, so flipping one bit of it must make the signature fail
    // while the structure stays intact.
    const Data digest = std::get<Data>(part_of(sod, pkcs7GetLDSSecurityObjectDigest));
    Data changed = digest;
    changed.back() ^= 1;
    return pki::replaced(sod, digest, changed);
  }

  pki::Workshop shop;
};

TEST_F(SignedSecurityObject, EachKindVerifiesUntilAByteChanges) {
  // As the openssl command writes it: rsaEncryption, with the hash as the digest algorithm.
  const Data unnamed_hash = signed_by(pki::rsa(1024), "-md sha384");
  // The second document names sha384WithRSAEncryption instead of rsaEncryption and keeps its
  // signature. The third uses SHA-256 for the digest but SHA-384 for the mask, so the two hashes
  // must be read separately. The last carries its curve as parameters instead of a name.
  const Data documents[] = {
      unnamed_hash,
      pki::replaced(unnamed_hash, bytes("2A864886F70D010101"), bytes("2A864886F70D01010C")),
      signed_by(pki::rsa(1024),
                "-md sha256 -keyopt rsa_padding_mode:pss -keyopt rsa_mgf1_md:sha384 "
                "-keyopt rsa_pss_saltlen:32"),
      signed_by(pki::explicit_curve("brainpoolP224r1"), "-md sha224")};
  for (const Data& sod : documents) {
    SCOPED_TRACE(&sod - documents);
    EXPECT_EQ(verdict(sod), QOR_OK);
    const Data attributes = std::get<Data>(part_of(sod, pkcs7GetSignedAttrs));
    const size_t start = pki::offset_of(sod, attributes);
    // Starts at the fourth byte, because the tag and length come first and a change there breaks
    // the structure and not just the signature.
    for (size_t i = 3; i < attributes.size(); ++i) {
      Data forged = sod;
      forged[start + i] ^= 1;
      EXPECT_EQ(verdict(forged), PKCS7_WRONG_SIGNATURE) << "byte " << i;
    }
  }
}

TEST_F(SignedSecurityObject, RsaKeysOutsideTheSevenSizes) {
  for (const char* key : {"rsa2560", "rsa6144-1"}) {
    SCOPED_TRACE(key);
    // The key is taken ready-made, so signed_with_key must follow; signed_by would put a new key
    // in its place.
    shop.take_key("signer", key);
    const Data sod = signed_with_key("-md sha256");
    EXPECT_EQ(verdict(sod), QOR_OK);
    EXPECT_EQ(verdict(with_digest_changed(sod)), PKCS7_WRONG_SIGNATURE);
  }
}

TEST_F(SignedSecurityObject, PssParametersLeftOutHaveTheirDefaults) {
  // The defaults are SHA-1, a mask made with SHA-1 and a salt of 20 bytes. With SHA-1 the
  // parameters are therefore an empty sequence, and with SHA-256 they hold hash and mask but no
  // salt length.
  const Data sha256 = tlv(0x30, "06 09 608648016503040201 05 00");
  const Data mask = tlv(0x30, bytes("06 09 2A864886F70D010108") + sha256);
  const auto pss = [](const Data& fields) {
    return tlv(0x30, bytes("06 09 2A864886F70D01010A") + tlv(0x30, fields));
  };
  // As openssl writes them, with each field left out that equals its default.
  const std::pair<std::string, Data> cases[] = {
      {"-md sha1", pss({})},
      {"-md sha256", pss(tlv(0xA0, sha256) + tlv(0xA1, mask))},
  };
  for (const auto& [hash, algorithm] : cases) {
    SCOPED_TRACE(hash);
    const Data sod = signed_by(pki::rsa(1024), hash +
                                                   " -keyopt rsa_padding_mode:pss"
                                                   " -keyopt rsa_pss_saltlen:20");
    // Makes sure that the fields really are left out; otherwise the verdict would say nothing
    // about the defaults.
    EXPECT_EQ(part_of(sod, pkcs7GetSignatureAlgorithm), Is{algorithm});
    EXPECT_EQ(verdict(sod), QOR_OK);
    EXPECT_EQ(verdict(with_digest_changed(sod)), PKCS7_WRONG_SIGNATURE);
  }
}

TEST_F(SignedSecurityObject, RsaEncryptionTakesTheHashOfTheDigestAlgorithm) {
  // Signed with SHA-384: the signer's digest algorithm is the last of its identifiers.
  const Data sha384 = signed_by(pki::rsa(1024), "-md sha384");
  // The digest algorithm now says SHA-512, so the signature made with SHA-384 no longer fits.
  EXPECT_EQ(
      verdict(pki::replaced(sha384, bytes("608648016503040202"), bytes("608648016503040203"))),
      PKCS7_WRONG_SIGNATURE);
  EXPECT_EQ(verdict(signed_by(pki::rsa(1024), "-md sha3-256")), PKCS7_UNSUPPORTED_SIGNATURE_SCHEME);

  // An elliptic curve certificate and signature under an algorithm that says RSA: the mismatch
  // gets its own code instead of counting as a wrong signature.
  const Data ecdsa = signed_by(pki::named_curve("P-256"), "");
  const Data named_rsa =
      SodOutline{.certificates = tlv(0xA0, std::get<Data>(part_of(ecdsa, pkcs7GetCert))),
                 .attributes = std::get<Data>(part_of(ecdsa, pkcs7GetSignedAttrs)),
                 .algorithm = tlv(0x30, "06 09 2A864886F70D010101 05 00"),
                 .signature = tlv(0x04, std::get<Data>(part_of(ecdsa, pkcs7GetSignature)))}
          .der();
  EXPECT_EQ(verdict(named_rsa), PKCS7_SIG_SCH_NOT_MATCH_CERT_KEY_TYPE);
}

TEST_F(SignedSecurityObject, EcPublicKeyTakesTheHashOfTheDigestAlgorithm) {
  // Some issuers name the key's algorithm in place of an ECDSA scheme, as with rsaEncryption.
  const Data sod = signed_by(pki::named_curve("P-256"), "-md sha384");
  // Keeps attributes and signature and varies only what is said about them. The algorithm names an
  // elliptic curve key and no hash, so the hash has to come from digest_algorithm.
  const auto said_signed_with = [&](const Data& digest_algorithm, const Data& certificate) {
    return SodOutline{.certificates = tlv(0xA0, certificate),
                      .digest_algorithm = digest_algorithm,
                      .attributes = std::get<Data>(part_of(sod, pkcs7GetSignedAttrs)),
                      .algorithm = tlv(0x30, "06 07 2A8648CE3D0201"),
                      .signature = tlv(0x04, std::get<Data>(part_of(sod, pkcs7GetSignature)))}
        .der();
  };
  const Data signer = std::get<Data>(part_of(sod, pkcs7GetCert));
  const Data rsa = std::get<Data>(part_of(signed_by(pki::rsa(1024), ""), pkcs7GetCert));
  // SHA-384 is what the signature was made with. SHA-256 is supported but does not fit,
  // SHA-512/256 is not supported, and an RSA certificate contradicts the named key.
  EXPECT_EQ(verdict(said_signed_with(sha2("02"), signer)), QOR_OK);
  EXPECT_EQ(verdict(said_signed_with(sha2("01"), signer)), PKCS7_WRONG_SIGNATURE);
  EXPECT_EQ(verdict(said_signed_with(sha2("06"), signer)), PKCS7_UNSUPPORTED_SIGNATURE_SCHEME);
  EXPECT_EQ(verdict(said_signed_with(sha2("02"), rsa)), PKCS7_SIG_SCH_NOT_MATCH_CERT_KEY_TYPE);
}

TEST_F(SignedSecurityObject, OnlyTheFirstCertificateCounts) {
  const auto certificate_of = [](const Data& sod) {
    return std::get<Data>(part_of(sod, pkcs7GetCert));
  };
  // Every signed_by call makes a new key, so other is a certificate of the right type with the
  // wrong key.
  const Data rsa = certificate_of(signed_by(pki::rsa(1024), ""));
  const Data other = certificate_of(signed_by(pki::named_curve("P-256"), ""));
  const Data sod = signed_by(pki::named_curve("P-256"), "");
  const auto carrying = [&](const Data& certificates) {
    return SodOutline{.certificates = tlv(0xA0, certificates),
                      .attributes = std::get<Data>(part_of(sod, pkcs7GetSignedAttrs)),
                      .algorithm = std::get<Data>(part_of(sod, pkcs7GetSignatureAlgorithm)),
                      .signature = tlv(0x04, std::get<Data>(part_of(sod, pkcs7GetSignature)))}
        .der();
  };
  // The right certificate must come first; in second place it is not tried.
  EXPECT_EQ(verdict(carrying(certificate_of(sod) + other)), QOR_OK);
  EXPECT_EQ(verdict(carrying(other + certificate_of(sod))), PKCS7_WRONG_SIGNATURE);
  EXPECT_EQ(verdict(carrying(rsa)), PKCS7_SIG_SCH_NOT_MATCH_CERT_KEY_TYPE);
  // Here the certificates element is present but empty, which is an error and not the warning for
  // an element left out.
  EXPECT_EQ(verdict(carrying({})), X509_WRONG_DATA);
}

TEST_F(SignedSecurityObject, EcdsaSignaturesAreDerAndNothingElse) {
  const Data sod = signed_by(pki::named_curve("P-256"), "-md sha256");
  const Data attributes = std::get<Data>(part_of(sod, pkcs7GetSignedAttrs));
  const auto carrying = [&](const Data& signature) {
    return SodOutline{.certificates = tlv(0xA0, std::get<Data>(part_of(sod, pkcs7GetCert))),
                      .attributes = attributes,
                      .algorithm = std::get<Data>(part_of(sod, pkcs7GetSignatureAlgorithm)),
                      .signature = tlv(0x04, signature)}
        .der();
  };
  Data signed_attributes = attributes;
  // Inside the object the attributes have the tag A0, but the signature is made over them as a
  // set, so the tag must be 31 before signing.
  signed_attributes.front() = 0x31;
  // Uses the key that signed_by made above, which matches the certificate in the outline.
  const Data signature = shop.sign_ecdsa("signer", signed_attributes);
  // The plain DER form has to pass first, so that the refusals below can only come from the
  // encoding. They have a code other than PKCS7_WRONG_SIGNATURE.
  EXPECT_EQ(verdict(carrying(signature)), QOR_OK);
  for (const auto& [form, other] : pki::non_der_forms(signature)) {
    EXPECT_EQ(verdict(carrying(other)), CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR) << form;
  }
}

}  // namespace
}  // namespace qor::test
