#include "card/originality.hpp"

#include <map>

#include <qor/originality.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

// Calls `check` on a good signature, and then with one bit of it or of the UID flipped.
void expect_only_intact(Data signature, Data uid,
                        const std::function<QOR_STATUS(const Data&, const Data&)>& check) {
  EXPECT_EQ(check(signature, uid), QOR_OK);
  for (uint8_t* byte : {&signature.front(), &signature.back(), &uid.back()}) {
    *byte ^= 1;
    EXPECT_EQ(check(signature, uid), QOR_NOT_NXP_GENUINE);
    *byte ^= 1;
  }
  EXPECT_EQ(check(Data(signature.size()), uid), QOR_NOT_NXP_GENUINE);
}

TEST(Originality, AcceptsSignaturesThatNxpMade) {
  const auto as = [](uint8_t type) {
    return [type](const Data& signature, const Data& uid) {
      return OriginalityCheck(signature.data(), uid.data(), static_cast<uint8_t>(uid.size()), type);
    };
  };
  expect_only_intact(bytes("8B76052EE42F5567BEB53238B3E3F995 0707C0DCC956B5C5EFCFDB709B2D82B3"),
                     bytes("04E10CDA993C80"), as(VX_NTAG_213));
  // The example of NXP's application note AN12196.
  expect_only_intact(bytes("D1940D17CFEDA4BFF80359AB975F9F6514313E8F90C1D3CAAF5941AD "
                           "744A1CDF9A83F883CAFE0FE95D1939B1B7E47113993324473B785D21"),
                     bytes("04518DFAA96180"), as(VX_NTAG_424_DNA));
}

// Made with `openssl ecparam -genkey` and `openssl pkeyutl -sign`.
TEST(Originality, VerifiesOnBothCurves) {
  const auto with = [](OriginalityKey key) {
    return [key](const Data& signature, const Data& uid) {
      return code_of(verify_originality(key, signature, uid));
    };
  };
  const Data uid = bytes("04A1B2C3D4E5F6");
  expect_only_intact(bytes("8DEF2DBEB761CF0098250606FD09234E 11E83A4549AEC23B1878085E56ED572F"),
                     uid,
                     with({crypto::Curve::Secp128r1,
                           "040EFCD252667C14C63B040B9D45E73A82F32A03CCD86C22A5FCB53F187AB8EC1A"}));
  expect_only_intact(bytes("96E42D48DFD14EB5C8BC02FDA7057B13B067DA37602E5E0D91AB0579 "
                           "D47F59B0ED11948474B38A6C0C49D893763AA523DA9EF066A96B66AC"),
                     uid,
                     with({crypto::Curve::Secp224r1,
                           "04A5CA649454E725F7A47A5F32255BCFD8710B80FF5E81580BA0462D7E"
                           "DC10944A4241190A11437B19F09F8BBE0C6988E6EB6322575611C412"}));
}

TEST(Originality, RefusesTheUidThatAnyoneCanSign) {
  // With a digest of 0, the x coordinate of the public key serves as both r and s.
  const Data x = bytes(std::string_view{ntag21x_publickey_str}.substr(2, 32)), uid(7);
  for (const uint8_t size : Data{0, 4, 7}) {
    EXPECT_EQ(OriginalityCheck((x + x).data(), uid.data(), size, VX_NTAG_213), QOR_NOT_NXP_GENUINE);
  }
}

// Pairs that verify for UIDs as long as the curve's order, made from NXP's public keys alone
// (R = uG + vQ, r = x(R), s = r/v, UID = ru/v, with u = 12345 and v = 6789); openssl pkeyutl
// verifies both.
TEST(Originality, RefusesAUidLongerThanACardHas) {
  const struct {
    uint8_t type;
    Data uid, signature;
  } forged[] = {
      {VX_NTAG_213, bytes("472F4B88C8578A2FD99BC262228DE6C8"),
       bytes("36B33C7379CF37571F82A6BBE781D0DE 95EF6F518A1AD748D50E96D744CFA8CE")},
      {VX_NTAG_424_DNA, bytes("262147C62893D8E5071BAD831D2C786A8AA6A3278ECFC5EB0FC1E3F2"),
       bytes("41833745E807A60FD64EDD06A885F9E3977EDE1B448E6AC1290910FE "
             "E6BEC8CDB52F05E82BBC366856D357F9672B2C94570853B52C7315B5")},
  };
  for (const auto& [type, uid, signature] : forged) {
    EXPECT_EQ(
        OriginalityCheck(signature.data(), uid.data(), static_cast<uint8_t>(uid.size()), type),
        QOR_PARAMETERS_ERROR);
    EXPECT_EQ(OriginalityCheck(signature.data(), uid.data(), 11, type), QOR_PARAMETERS_ERROR);
    EXPECT_EQ(OriginalityCheck(signature.data(), uid.data(), 10, type), QOR_NOT_NXP_GENUINE);
  }
}

TEST(Originality, EachCardTypeHasItsKeyOrNone) {
  const std::map<const char*, Data> types = {
      {ul_ev1_publickey_str, {2, 3}},
      {ntag21x_publickey_str, {6, 7, 8, 9, 10, 20, 21}},
      {classic_ev1_publickey_str, {33, 34}},
      {ntag424dna_publickey_str, {18, 19}},
      {desfire_ev2_publickey_str, {43, 44, 45}},
      {desfire_light_publickey_str, {63}},
  };
  std::map<const char*, Data> found;
  const Data junk(56, 0x01);
  for (const uint8_t type : counting(251)) {
    const auto key = originality_key(type);
    if (key) found[key->point].push_back(type);
    // A key that is not on its curve would give another status.
    EXPECT_EQ(OriginalityCheck(junk.data(), junk.data(), 7, type),
              key ? QOR_NOT_NXP_GENUINE : QOR_UNSUPPORTED_CARD_TYPE);
  }
  EXPECT_EQ(found, types);
  EXPECT_EQ(code_of(verify_originality({crypto::Curve::Secp224r1, mifare_plus_ev1_publickey_str},
                                       junk, slice(junk, 0, 7))),
            QOR_NOT_NXP_GENUINE);
}

class SignatureRead : public ScriptTest {
 protected:
  QOR_STATUS plain() { return ReadECCSignature(signature.data(), uid, &uid_size, &type); }
  QOR_STATUS extended() {
    return ReadECCSignatureExt(signature.data(), &size, uid, &uid_size, &type);
  }

  Data signature = Data(244);
  uint8_t size = 0, uid[10] = {}, uid_size = 0, type = 0;
};

TEST_F(SignatureRead, WithoutAKey) {
  run({{CALL(plain()), asks("BF") + answers("BF 08 07", "51*32 04*7 EE*3")}});
  EXPECT_EQ(signature, bytes("51*32 00*212"));
  EXPECT_EQ(copy(uid), bytes("04*7 00*3"));

  run({{CALL(extended()), asks("BF 01") + answers("BF 2B 04", "52*56 05*10")}});
  EXPECT_EQ(signature, bytes("52*56 00*188"));
  EXPECT_EQ(copy(uid), bytes("05*4 00*6"));
  EXPECT_EQ((Data{size, uid_size, type}), (Data{56, 4, 0x2B}));
}

TEST_F(SignatureRead, ALengthThatCannotBeIsRefused) {
  run({
      {CALL(plain()), asks("BF") + answers("BF 08 07", "51*66"), QOR_BUFFER_OVERFLOW},
      {CALL(plain()), asks("BF") + answers("BF 08 07"), QOR_BUFFER_OVERFLOW},
      {CALL(extended()), asks("BF 01") + answers("BF 08 07", "51*9"), QOR_BUFFER_OVERFLOW},
      {CALL(extended()), asks("BF 01") + answers("BF 09 0B", "51*42"), QOR_BUFFER_OVERFLOW},
  });
  EXPECT_EQ(signature, Data(244));
  EXPECT_EQ((Data{uid_size, type}), (Data{11, 9}));
}

TEST_F(SignatureRead, AfterAuthentication) {
  const Data key = bytes("A1*16 A2*8");
  uint8_t* const out = signature.data();
  const std::string answer = answers("BF 12", "53*56");
  run({
      {CALL(ReadECCSignatureNtagDnaHnd(handle, 0, 5, key.data(), 3, out, &type)),
       asks("BF 02 03", "00 05 A1*16") + answer},
      {CALL(ReadECCSignatureDesfireHnd(handle, 1, 5, key.data(), 0xFF112233, 3, 1, 0x30, out,
                                       &type)),
       asks("BF 33", "01 05 A1*16 33 22 11 03 01") + answer},
      {CALL(ReadECCSignatureDesfireHnd(handle, 0, 0, key.data(), 0x112233, 3, 1, 0x10, out, &type)),
       asks("BF 13", "00 00 A1*16 33 22 11 03 01 A2*8") + answer},
      {CALL(ReadECCSignatureNtagDnaHnd(handle, 0, 5, key.data(), 3, out, &type)),
       asks("BF 02 03", "00 05 A1*16") + answers("BF 13", "54*55"), QOR_COMMUNICATION_ERROR},
  });
  EXPECT_EQ(signature, bytes("53*56 00*188"));
  EXPECT_EQ(type, 0x12);
}

}  // namespace
}  // namespace qor::test
