#include <sstream>

#include <gmock/gmock.h>

#include <qor/security_object.h>

#include "passport_fixture.hpp"
#include "support/outputs.hpp"
#include "support/pki.hpp"

namespace qor::test {
namespace {

using ::testing::HasSubstr;

constexpr uint16_t kCom = Passport::kCom;
constexpr uint16_t kSod = Passport::kSod;
constexpr auto dg = Passport::dg;

// A desk that has authenticated, with the moves of a forger.
struct Border : Desk {
  Border() { EXPECT_EQ(authenticate(), QOR_OK); }

  void sod(const std::string& name) { passport.files[kSod] = specimen(name + ".der"); }
  void announce(const std::string& tags) {
    passport.files[kCom] = tlv(0x60, tlv(0x5C, bytes(tags)));
  }
  void alter(uint16_t id) { passport.files[id].back() ^= 1; }
  void change_name() { passport.files[dg(1)] = specimen("forged/dg1.der"); }

  // Replaces the last occurrence.
  void patch_sod(const std::string& from, const std::string& to) {
    Data& contents = passport.files[kSod];
    const Data old = bytes(from);
    const auto found = std::find_end(contents.begin(), contents.end(), old.begin(), old.end());
    ASSERT_NE(found, contents.end());
    std::ranges::copy(bytes(to), found);
  }

  // The signer's algorithm as the openssl command writes it, which chip/sod names more closely.
  void as_openssl_signs() {
    patch_sod("06 09 2A864886F70D01010B 0500 0482", "06 09 2A864886F70D010101 0500 0482");
  }

  // The application is given an altered file, and the chip then holds the genuine one again.
  void show_altered(uint16_t id) {
    alter(id);
    EXPECT_EQ(read(id), QOR_OK);
    alter(id);
  }

  void trust_only(std::initializer_list<std::filesystem::path> files) {
    for (const auto& path : files) folder.write(path.filename(), specimen(path));
    csca = folder.path();
  }

  Scratch folder;
};

struct Case {
  const char* name;
  std::function<void(Border&)> prepare;
  QOR_STATUS status;
  uint8_t integrity;
  uint8_t root;
  const char* report;
};

// The verdict must not depend on the verbosity.
void run(std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    for (const uint32_t verbosity : {0, 3}) {
      SCOPED_TRACE(row.name);
      Border border;
      row.prepare(border);
      const Validation result = border.validate(verbosity);
      EXPECT_EQ(result.status, row.status) << result.report;
      EXPECT_EQ(result.integrity, row.integrity);
      EXPECT_EQ(result.root, row.root);
      EXPECT_THAT(result.report, HasSubstr(verbosity != 0 ? row.report : "(null)"));
      EXPECT_EQ(result.report.ends_with("\nDocument validity CONFIRMED\n"),
                verbosity != 0 && row.status == QOR_OK);
    }
  }
}

#define MOVES(...) [](Border& b) { __VA_ARGS__; }

TEST(Validation, GenuineDocumentsAreConfirmed) {
  for (const bool from_list : {false, true}) {
    const auto document = [from_list](const std::string& sod, const std::string& tags) {
      return [=](Border& border) {
        border.sod(sod);
        border.announce(tags);
        border.passport.files[dg(7)] = tlv(0x67, counting(65535));
        if (from_list) border.trust_only({"anchors/roots.ml"});
      };
    };
    const std::string all = "61 75 63 6B 6E";
    run({
        {"RSA", document("chip/sod", all), QOR_OK, 1, 1, "SHA256 with RSA\n"},
        {"PSS", document("sod/pss", all), QOR_OK, 1, 1, "verification: RSA-PSS\n"},
        {"explicit brainpool", document("sod/brainpool", all), QOR_OK, 1, 1,
         "ECC public key with domain parameters\nECC public key (field) bit-size is 256\n"},
        {"no DG14", document("sod/two_groups", "61 75"), QOR_OK, 1, 1,
         "contains ECC public key\nElliptic curve name: secp256r1\n"},
        {"a group of 64 KiB", document("sod/large_dg7", "61 75 67"), QOR_OK, 1, 1,
         "Data group 7: \n"},
        {"an empty EF.COM", document("chip/sod", ""), QOR_OK, 1, 1, "Data group 14: \n"},
        {"rsaEncryption",
         [=](Border& b) {
           document("chip/sod", all)(b);
           b.as_openssl_signs();
         },
         QOR_OK, 1, 1, "verification: SHA256 with RSA\n"},
    });
  }
}

// The specimen's document signed anew, and the root that issued its signer.
struct Document {
  Data root;
  Data sod;

  void present(Border& border) const {
    border.passport.files[kSod] = sod;
    border.folder.write("root.der", root);
    border.csca = border.folder.path();
  }
};

TEST(Validation, GenuineDocumentsSignedAnew) {
  const pki::Workshop shop;
  shop.take_key("root", "rsa6144-1");
  shop.take_key("signer6144", "rsa6144-2");
  shop.take_key("signer2560", "rsa2560");
  shop.make_key("signer2048", pki::rsa(2048));
  const Data lds = std::get<Data>(part_of(specimen("chip/sod.der"), pkcs7GetLDSSecurityObject));
  // The options of openssl req for both certificates, and those of openssl cms for the document.
  const auto document = [&](const std::string& signer, const std::string& certificates,
                            const std::string& signature) {
    const Data root = shop.self_sign("root", certificates);
    shop.issue(signer, "root", certificates);
    return Document{root, tlv(0x77, shop.sign(signer, pki::kSecurityObjectType, lds, signature))};
  };
  const std::string pss = " -keyopt rsa_padding_mode:pss -keyopt rsa_pss_saltlen:20";
  const Document by_6144 = document("signer6144", "-sha256", "-md sha256");
  const Document by_2560 = document("signer2560", "-sha384", "-md sha384");
  const Document by_2048 = document("signer2048", "-sha256", "-md sha256");
  const Document by_default =
      document("signer2560", pki::pss("sha1", "sha1", 20), "-md sha1" + pss);
  const Document salt_20 =
      document("signer6144", pki::pss("sha256", "sha256", 20), "-md sha256" + pss);
  const auto presenting = [](const Document& signed_anew) {
    return [&signed_anew](Border& border) { signed_anew.present(border); };
  };
  run({
      {"6144 bits", presenting(by_6144), QOR_OK, 1, 1, "RSA public key size in bits is 6144\n"},
      {"2560 bits under 6144", presenting(by_2560), QOR_OK, 1, 1,
       "RSA public key size in bits is 2560\n"},
      {"2048 bits under 6144", presenting(by_2048), QOR_OK, 1, 1,
       "RSA public key size in bits is 2048\n"},
      {"PSS with every default", presenting(by_default), QOR_OK, 1, 1,
       "verification: RSA-PSS\nSigned Attributes signature is OK.\n"},
      {"PSS with a salt of 20", presenting(salt_20), QOR_OK, 1, 1,
       "verification: RSA-PSS\nSigned Attributes signature is OK.\n"},
      {"a changed name under 6144 bits",
       [&](Border& border) {
         by_6144.present(border);
         border.change_name();
       },
       MRTD_EF_DG_WRONG_DATA, 0, 1, "ERROR, HASH IS NOT MATCHING! DATA IS TAMPERED!"},
  });
}

TEST(Validation, RootsAreFoundByKeyIdentifiersOfAnyLength) {
  // 18 bytes in their OCTET STRING fill 20, as a bare SHA-1 digest does.
  const std::string id = "0102030405060708090A0B0C0D0E0F101112";
  const pki::Workshop shop;
  for (const char* name : {"root", "signer", "lister"}) {
    shop.make_key(name, pki::named_curve("P-256"));
  }
  const Data root = shop.self_sign("root", "-addext subjectKeyIdentifier=" + id);
  shop.issue("signer", "root");
  shop.self_sign("lister");
  // A root that comes first in the list, and makes it longer than the header that is read.
  const Data other = specimen("csca/pss.der");
  const Data lds = std::get<Data>(part_of(specimen("chip/sod.der"), pkcs7GetLDSSecurityObject));
  const Data sod = tlv(0x77, shop.sign("signer", pki::kSecurityObjectType, lds));
  const auto trusting = [&](const std::string& file, const Data& contents) {
    return [=](Border& border) {
      border.passport.files[kSod] = sod;
      border.folder.write(file, contents);
      border.csca = border.folder.path();
    };
  };
  const std::string found =
      "Root CSCA certificate has been found\nCSCA certificate SKI: " + id + "\n";
  run({
      {"in a certificate file", trusting("root.der", root), QOR_OK, 1, 1, found.c_str()},
      {"in a master list", trusting("roots.ml", shop.master_list("lister", {other, root})), QOR_OK,
       1, 1, found.c_str()},
  });
}

TEST(Validation, ChangedDataGroupsAreRefused) {
  constexpr QOR_STATUS kWrong = MRTD_EF_DG_WRONG_DATA;
  const char* const tampered = "ERROR, HASH IS NOT MATCHING! DATA IS TAMPERED!";
  run({
      {"another name", MOVES(b.change_name()), kWrong, 0, 1, tampered},
      {"another face", MOVES(b.alter(dg(2))), kWrong, 0, 1, tampered},
      {"another birthplace", MOVES(b.alter(dg(11))), kWrong, 0, 1, tampered},
      {"DG1 not announced", MOVES(b.change_name(); b.announce("75 6E")), kWrong, 0, 1, tampered},
      {"DG2 not announced", MOVES(b.alter(dg(2)); b.announce("61 6E")), kWrong, 0, 1, tampered},
      {"DG14 not announced", MOVES(b.alter(dg(14)); b.announce("61 75")), kWrong, 0, 1, tampered},
      {"DG1 locked", MOVES(b.passport.locked = {dg(1)}), kWrong, 0, 1, "1: NOT CALCULATED"},
      {"DG2 locked", MOVES(b.passport.locked = {dg(2)}), kWrong, 0, 1, "2: NOT CALCULATED"},
      {"DG14 locked", MOVES(b.passport.locked = {dg(14)}), kWrong, 0, 1, "14: NOT CALCULATED"},
      {"DG14 removed", MOVES(b.passport.files.erase(dg(14)); b.announce("61 75")), 0xA6A82, 0, 0,
       "\n Error while reading file from tag, Qor status is: [0xA6A82"},
      {"a group added", MOVES(b.announce("61 75 6C")), MRTD_DATA_GROUOP_INDEX_NOT_EXIST, 0, 0,
       "can't found stored hash for EF.DG12\n"},
      {"an unknown tag first", MOVES(b.change_name(); b.announce("62 61")), MRTD_EF_COM_WRONG_DATA,
       0, 0, "unknown DG tag\n"},
      {"no tag list", MOVES(b.passport.files[kCom] = bytes("60 02 53 00")), MRTD_EF_COM_WRONG_DATA,
       0, 0, "Error while parsing EF.COM file, status is: [0x6286"},
  });
}

TEST(Validation, WhatTheApplicationWasShownIsWhatIsJudged) {
  constexpr QOR_STATUS kWrong = MRTD_EF_DG_WRONG_DATA;
  run({
      {"DG1", MOVES(b.show_altered(dg(1))), kWrong, 0, 1, "TAMPERED"},
      {"DG1, then the genuine one", MOVES(b.show_altered(dg(1)); b.read(dg(1))), kWrong, 0, 1,
       "TAMPERED"},
      {"DG2 under SHA-512", MOVES(b.sod("sod/pss"); b.show_altered(dg(2))), kWrong, 0, 1,
       "TAMPERED"},
      {"DG11, not announced", MOVES(b.show_altered(dg(11)); b.announce("61 75")), kWrong, 0, 1,
       "TAMPERED"},
      {"DG11, then locked", MOVES(b.show_altered(dg(11)); b.passport.locked.insert(dg(11))), kWrong,
       0, 1, "11: NOT CALCULATED"},
      {"EF.SOD", MOVES(b.show_altered(kSod)), MRTD_WRONG_SOD_DATA, 0, 1, ""},
  });
}

TEST(Validation, GroupsAreHashedWithTheAlgorithmThatTheSecurityObjectNames) {
  // A SHA-512/256 digest has the size of the SHA-256 one that is kept of each file that was read.
  Border border;
  border.patch_sod("020100 300B 0609 608648016503040201", "020100 300B 0609 608648016503040206");
  ASSERT_EQ(border.read(dg(1)), QOR_OK);
  const Validation result = border.validate(1);
  EXPECT_EQ(result.status, MRTD_EF_DG_WRONG_DATA);
  EXPECT_THAT(result.report, HasSubstr("used: SHA-512/256\nData group 1: \nERROR, HASH IS NOT"));
}

TEST(Validation, TheNextReaderDoesNotMakeUsForgetWhatWasShown) {
  Border border;
  border.show_altered(dg(1));

  border.rig.bridge.serial = "FT000002";  // makes room on the bus
  Border next;
  ASSERT_EQ(next.read(dg(1)), QOR_OK);
  EXPECT_EQ(border.validate().status, MRTD_EF_DG_WRONG_DATA);
  EXPECT_EQ(next.validate().status, QOR_OK);
}

TEST(Validation, CopiesOfAHandleShareWhatWasShown) {
  Border b;
  ASSERT_EQ(b.read(dg(1)), QOR_OK);

  QOR_HANDLE twin = *b.handle;
  uint8_t* file = nullptr;
  uint32_t length = 0;
  b.alter(dg(2));
  EXPECT_EQ(
      MRTDFileReadBacToHeapM(&twin, sw(dg(2)).data(), &file, &length, b.ks_enc, b.ks_mac, &b.ssc),
      QOR_OK);
  VXFree(file);
  b.alter(dg(2));
  EXPECT_EQ(b.validate().status, MRTD_EF_DG_WRONG_DATA);
}

TEST(Validation, OneDocumentsDigestNeverVouchesForAnother) {
  Border border;
  border.change_name();

  // The forgery's channel is still open while a genuine document is read.
  Passport genuine{kSpecimen / "chip"};
  border.firmware.present(genuine);
  const Channel forgery = border;
  ASSERT_EQ(border.authenticate(), QOR_OK);
  ASSERT_EQ(border.read(dg(1)), QOR_OK);

  border.firmware.present(border.passport);
  static_cast<Channel&>(border) = forgery;
  EXPECT_EQ(border.validate().status, MRTD_EF_DG_WRONG_DATA);
}

TEST(Validation, ForgedSecurityObjectsAreRefused) {
  const char* const wrong_signer = "certificate signature verification failed. Wrong signature!\n";
  const char* const wrong_signature = "WRONG Signed Attributes signature. DATA IS TAMPERED!\n";
  run({
      {"a new hash", MOVES(b.change_name(); b.sod("forged/new_hash")), MRTD_WRONG_SOD_DATA, 0, 1,
       "ERROR, DIGEST IS NOT MATCHING! DATA IS TAMPERED!\n"},
      {"another signature", MOVES(b.alter(kSod)), PKCS7_WRONG_SIGNATURE, 0, 1, wrong_signature},
      {"another rsaEncryption signature", MOVES(b.as_openssl_signs(); b.alter(kSod)),
       PKCS7_WRONG_SIGNATURE, 0, 1, wrong_signature},
      {"another PSS signature", MOVES(b.sod("sod/pss"); b.alter(kSod)), PKCS7_WRONG_SIGNATURE, 0, 1,
       wrong_signature},
      {"another ECDSA signature", MOVES(b.sod("sod/brainpool"); b.alter(kSod)),
       PKCS7_WRONG_SIGNATURE, 0, 1, wrong_signature},
      {"a signer of his own", MOVES(b.change_name(); b.sod("forged/own_signer")),
       MRTD_VERIFY_WRONG_DS_SIGNATURE, 1, 0, wrong_signer},
      {"the real certificate after his own",
       MOVES(b.change_name(); b.sod("forged/own_then_real_signer")), MRTD_VERIFY_WRONG_DS_SIGNATURE,
       1, 0, wrong_signer},
      {"the real certificate before his own",
       MOVES(b.change_name(); b.sod("forged/real_then_own_signer")), PKCS7_WRONG_SIGNATURE, 0, 1,
       wrong_signature},
      {"the chain's status comes first", MOVES(b.sod("forged/own_signer")),
       MRTD_VERIFY_WRONG_DS_SIGNATURE, 0, 0, "TAMPERED"},
      {"an ECDSA scheme for an RSA key",
       MOVES(b.patch_sod("06 09 2A864886F70D01010B 0500", "06 08 2A8648CE3D040302 040100")),
       PKCS7_SIG_SCH_NOT_MATCH_CERT_KEY_TYPE, 0, 1, "signature scheme doesn't match"},
      {"MD5 with RSA", MOVES(b.patch_sod("2A864886F70D01010B", "2A864886F70D010104")),
       PKCS7_UNSUPPORTED_SIGNATURE_SCHEME, 0, 0, "Error while parsing SOD, status is: [0x6242"},
      {"no certificate", MOVES(b.sod("sod/no_certificate")), MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT,
       0, 0, "Error while parsing SOD, status is: [0x6284"},
      {"short hashes", MOVES(b.sod("sod/short_hashes")), MRTD_WRONG_SOD_DATA, 0, 0,
       "wrong hash length for EF.DG1\n"},
      {"no hash for the face", MOVES(b.sod("sod/no_dg2"); b.announce("61")),
       MRTD_DATA_GROUOP_INDEX_NOT_EXIST, 0, 0, "stored hash for EF.DG2\n"},
      {"none at all", MOVES(b.passport.locked = {kSod}), 0xA6982, 0, 0, " Error while reading"},
  });
}

TEST(Validation, OnlyAMatchingRootIsATrustAnchor) {
  constexpr QOR_STATUS kNone = MRTD_VERIFY_CSCA_NOT_EXIST;
  const char* const not_found = "\n\nCan not find CSCA (i.e. trust anchor) certificate\n";
  run({
      {"no folder", MOVES(b.csca += "/missing"), kNone, 1, 0,
       "\n\nError, can not find and/or open csca directory\nCan not find CSCA"},
      {"near misses",
       MOVES(b.trust_only(
           {"anchors/link.der", "anchors/other_key_id.der", "anchors/other_name.der"})),
       kNone, 1, 0, not_found},
      {"a name without an extension",
       MOVES(b.trust_only({}); b.folder.write("root", specimen("csca/rsa.pem"))), kNone, 1, 0,
       not_found},
      {"a file before a list", MOVES(b.trust_only({"anchors/roots.ml", "anchors/broken_root.der"})),
       MRTD_VERIFY_WRONG_CSCA_SIGNATURE, 1, 0,
       "verification failed!\nRoot CSCA have wrong signature! Compromised trust anchor!\n"},
      {"no certificate file", MOVES(b.trust_only({"chip/com.der", "anchors/roots.ml"})), QOR_OK, 1,
       1, "Error while processing certificate file com.der processing, status is: [0x6201"},
      {"no master list", MOVES(b.trust_only({}); b.folder.write("bad.ml", Data(2000))), kNone, 1, 0,
       "Error during Master List file 'bad.ml' processing, status is: [0x6300"},
  });
}

TEST(Validation, TheVerbositySelectsTheLines) {
  // Each line begins with the verbosity that it takes.
  const std::string lines = R"(1Hash algorithm for data groups used: SHA-256
1Data group 1: |
2Stored    : 88618B460CC2037C647405F4452C66D2007C336D94ACA5E7F28361DEC3680F88
2Calculated: 88618B460CC2037C647405F4452C66D2007C336D94ACA5E7F28361DEC3680F88
1HASH IS MATCHED
2
2Data group 3: NOT CALCULATED
2(Unreadable data without using EAC - state issued certificate needed)
2Stored    : D4E073D1C9CE9407A35F522F1BF38A84901A80E92324E3400944BA49715C06D4
1
1Data group 2: |
2Stored    : 54925125A53ABD52A6E2949C8BCAF5E4C42682A02F93AB9BDDF198C905AA59E7
2Calculated: 54925125A53ABD52A6E2949C8BCAF5E4C42682A02F93AB9BDDF198C905AA59E7
1HASH IS MATCHED
2
1Data group 14: |
2Stored    : C3AD8412F2DAEF87CBCA10588AE943B6BB7FDAF426B9E146009339B3E51DB4C3
2Calculated: C3AD8412F2DAEF87CBCA10588AE943B6BB7FDAF426B9E146009339B3E51DB4C3
1HASH IS MATCHED
2
1
1Digest algorithm for LDS Security Object and Signed Attributes used: SHA-256
1
1 LDS Security Object digest: |
2Stored    : 82D2CBB108D8377CF8C21D679B966F817F621314D5F0086592E468C28215EF12
2Calculated: 82D2CBB108D8377CF8C21D679B966F817F621314D5F0086592E468C28215EF12
1DIGEST IS MATCHED
1
1Document Signing (DS) certificate contains RSA public key
1RSA public key size in bits is 2048
1
1Signature scheme used for Signed Attributes signature verification: SHA256 with RSA
1Signed Attributes signature is OK.
1
2Document Signing (DS) certificate SKI: D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1
2Document Signing (DS) certificate AKI: C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1
2
2Root CSCA certificate has been found
2CSCA certificate SKI: C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1
2CSCA certificate AKI: C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1
1
1Document validity CONFIRMED)";
  for (const int verbosity : {1, 2}) {
    std::string expected;
    std::istringstream stream{lines};
    for (std::string line; std::getline(stream, line);) {
      if (line.ends_with('|')) line.pop_back();  // it keeps editors from trimming the blank
      if (line[0] - '0' <= verbosity) expected += line.substr(1) + "\r\n";
    }
    Border border;
    border.announce("61 63 75 6E");
    border.trust_only({"chip/com.der", "anchors/roots.ml"});  // an error, for verbosity 3 alone
    char* report = nullptr;
    EXPECT_EQ(MRTDValidateM(border.handle, border.csca.c_str(), &report, "\r\n", verbosity,
                            border.ks_enc, border.ks_mac, &border.ssc),
              QOR_OK);
    EXPECT_EQ(take_text(report), expected);
  }
}

}  // namespace
}  // namespace qor::test
