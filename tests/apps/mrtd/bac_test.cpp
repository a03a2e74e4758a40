/*
 * Checks Basic Access Control and secure messaging, first against published values and then
 * against altered messages. The document key yields Kenc and Kmac, these protect the mutual proof,
 * and the two key halves exchanged in it yield the session keys. From then on a send sequence
 * counter (SSC) enters each MAC and grows by one for each command and each response, so every
 * message is tied to its place in the session. The tests run the whole dialogue, then its single
 * steps, and finally a simulated chip that cheats.
 */
#include <qor/lowlevel/bac.h>

#include "crypto/random.hpp"
#include "passport_fixture.hpp"

namespace qor::test {
namespace {

// The worked example of ICAO 9303 part 11, appendix D.
const Data kProtoKey = bytes("'L898902C<369080619406236' 00");
const Data kKenc = bytes("AB94FDECF2674FDFB9B391F85D7F76F2");
const Data kKmac = bytes("7962D9ECE03D1ACD4C76089DCE131543");
const Data kRndIcc = bytes("4608F91988702212");
const Data kRndIfd = bytes("781723860C06C226");
const Data kKeyIfd = bytes("0B795240CB7049B01C19B33E32804F0B");
// 32 encrypted bytes followed by an 8-byte MAC; the chip's proof has the same layout.
const Data kReaderProof =
    bytes("72C29C2371CC9BDB65B779B8E8D37B29ECC154AA56A8799FAE2F498F76ED92F2 5F1448EEA8AD90A7");
const Data kChipProof =
    bytes("46B9342A41396CD7386BF5803104D7CEDC122B9132139BAF2EEDC94EE178534F 2F2D235D074D7449");
const Data kKsEnc = bytes("979EC13B1CBFE9DCD01AB0FED307EAE5");
const Data kKsMac = bytes("F1CB1F1FB5ADF208806B89DC579DC1F8");
// The last four bytes of RND.ICC, 88702212, followed by the last four of RND.IFD, 0C06C226.
constexpr uint64_t kSsc = 0x887022120C06C226;
// The four messages below belong to counter values kSsc + 1 to kSsc + 4 in this order, and their
// MACs hold for no other value.
const std::string kSelect = "0CA4020C 15 8709016375432908C044F6 8E08BF8B92D635FF24F8 00";
const std::string kSelected = "99029000 8E08FA855A5D4C50A8ED 9000";
const std::string kReadHeader = "0CB00000 0D 970104 8E08ED6705417E96BA55 00";
const std::string kHeader = "8709019FF0EC34F9922651 99029000 8E08AD55CC17140B2DED 9000";

TEST(Bac, TheWorkedExampleByteForByte) {
  ScriptedApduCard chip;
  Firmware firmware;
  const Rig rig{firmware};
  firmware.present(chip);
  chip.add("00A4040C 07 A0000002471001", "9000");
  chip.add(bytes("00840000 08"), kRndIcc + sw(0x9000));
  chip.add(bytes("00820000 28") + kReaderProof + bytes("28"), kChipProof + sw(0x9000));
  chip.add(kSelect, kSelected);
  chip.add(kReadHeader, kHeader);
  chip.add(
      "0CB00004 0D 970112 8E082EA28A70F3C7B535 00",
      "871901FB9235F4E4037F2327DCC8964F1F9B8C30F42C8E2FFF224A 99029000 8E08C8B2787EAEA07D74 9000");

  // Replaces the random source with the nonce and key half of the example. The order matters: the
  // 8 bytes of RND.IFD are drawn before the 16 of K.IFD.
  const crypto::InjectedRandom random{kRndIfd + kKeyIfd};
  uint8_t ks_enc[16], ks_mac[16];
  uint64_t ssc = 0;
  ASSERT_EQ(MRTDAppSelectAndAuthenticateBac(kProtoKey.data(), ks_enc, ks_mac, &ssc), QOR_OK);
  EXPECT_EQ(copy(ks_enc), kKsEnc);
  EXPECT_EQ(copy(ks_mac), kKsMac);
  EXPECT_EQ(ssc, kSsc);

  uint8_t* com = nullptr;
  uint32_t length = 0;
  // The header 60 14 announces 20 bytes after the first two, 22 in all. Four arrive with the
  // header, so the second read asks for 18, the 12 hex in the script.
  ASSERT_EQ(MRTDFileReadBacToHeap(bytes("01 1E").data(), &com, &length, ks_enc, ks_mac, &ssc),
            QOR_OK);
  EXPECT_EQ(copy({com, length}), bytes("60145F0104303130365F36063034303030305C026175"));
  // The file was allocated by the library and belongs to the caller, who has to release it with
  // VXFree.
  VXFree(com);
  // One select and two reads, each counted once for the command and once for the response.
  EXPECT_EQ(ssc, kSsc + 6);
  EXPECT_EQ(chip.finish(), "");
}

TEST(Bac, TheWorkedExampleStepByStep) {
  uint8_t digest[20], enc[16], mac[16], proof[40], rnd_icc[8], k_icc[16];
  // Only the 24 characters are hashed, without the closing zero byte. The first 16 bytes of the
  // digest are the seed for both keys.
  ASSERT_EQ(mrtd_crypto_sha1(kProtoKey.data(), 24, digest), QOR_OK);
  EXPECT_EQ(slice(digest, 0, 16), bytes("239AB9CB282DAF66231DC5A4DF6BFBAE"));
  ASSERT_EQ(mrtd_bac_mrz_proto_key_to_kenc_kmac(kProtoKey.data(), enc, mac), QOR_OK);
  EXPECT_EQ(copy(enc) + copy(mac), kKenc + kKmac);
  ASSERT_EQ(mrtd_bac_cmd_data(kRndIfd.data(), kKeyIfd.data(), kRndIcc.data(), enc, mac, proof),
            QOR_OK);
  EXPECT_EQ(copy(proof), kReaderProof);

  // The nonce passed in must be the reader's own. With the chip's nonce in its place the proof is
  // refused, although it decrypts correctly.
  EXPECT_FALSE(mrtd_bac_challenge_ok(kChipProof.data(), enc, kRndIcc.data(), rnd_icc, k_icc));
  ASSERT_TRUE(mrtd_bac_challenge_ok(kChipProof.data(), enc, kRndIfd.data(), rnd_icc, k_icc));
  EXPECT_EQ(copy(rnd_icc) + copy(k_icc), kRndIcc + bytes("0B4F80323EB3191CB04970CB4052790B"));
  // The seed is K.IFD XOR K.ICC, for example 79 XOR 4F = 36 in the second byte. This call
  // overwrites enc and mac, so it has to come after the check above, which still needs Kenc.
  ASSERT_EQ(mrtd_bac_kenc_kmac(bytes("0036D272F5C350ACAC50C3F572D23600").data(), enc, mac), QOR_OK);
  EXPECT_EQ(copy(enc) + copy(mac), kKsEnc + kKsMac);
  EXPECT_EQ(mrtd_bac_get_ssc(kRndIcc.data(), kRndIfd.data()), kSsc);
}

TEST(Bac, Primitives) {
  Data buffer = slice(kReaderProof, 0, 32);
  uint8_t mac[8];
  ASSERT_EQ(mrtd_crypto_mac_padding(buffer.data(), mac, 32, kKmac.data()), QOR_OK);
  EXPECT_EQ(copy(mac), slice(kReaderProof, 32, 8));
  // Without padding the MAC takes whole 8-byte blocks only, so 31 bytes are refused.
  EXPECT_EQ(mrtd_crypto_mac(buffer.data(), mac, 31, kKmac.data()), QOR_PARAMETERS_ERROR);
  // Input and output are the same buffer here, so decryption has to work in place.
  ASSERT_EQ(mrtd_crypto_decrypt_3des(buffer.data(), buffer.data(), 32, kKenc.data()), QOR_OK);
  EXPECT_EQ(buffer, kRndIfd + kRndIcc + kKeyIfd);

  // FIPS 81, table B1.
  Data block = bytes("'Now is t'");
  const Data key = bytes("0123456789ABCDEF");
  ASSERT_EQ(mrtd_crypto_encrypt_des(block.data(), block.data(), 8, key.data()), QOR_OK);
  EXPECT_EQ(block, bytes("3FA40E8A984D4815"));
  EXPECT_EQ(mrtd_crypto_crypt_des(block.data(), block.data(), 7, key.data(), true),
            QOR_PARAMETERS_ERROR);

  uint32_t length = 0;
  block = bytes("00 01 02 03 FE FF 80 81");
  // DES keys have odd parity, with the lowest bit of each byte making up the count: 03 has two
  // bits set and becomes 02, 00 becomes 01, and 02 stays.
  mrtd_crypto_fix_parity(block.data(), block.data(), 8, &length);
  EXPECT_EQ(hex(block), "01 01 02 02 FE FE 80 80");
  // Padding is added even to a full block, so 8 bytes become 16. Otherwise its removal could not
  // tell padding from data.
  mrtd_crypto_padding(key.data(), buffer.data(), 8, &length);
  EXPECT_EQ(slice(buffer, 0, length), key + bytes("80 00*7"));
  // Only the last 80 and the zeros after it go, so an 80 that belongs to the data survives. A
  // block without the marker yields length zero.
  for (const auto& [padded, plain] : std::map<std::string, std::string>{
           {"31 80 80 00*5", "31 80"}, {"00*8", ""}, {"31 80 01 00*5", ""}}) {
    mrtd_crypto_padding_remove(bytes(padded).data(), buffer.data(), 8, &length);
    EXPECT_EQ(hex(slice(buffer, 0, length)), plain);
  }
}

TEST(SecureMessaging, EachCaseOfCommandGetsItsObjects) {
  // Data travels encrypted in object 87, the expected length in 97 and the MAC in 8E. Rows that
  // end in 8E08 leave the MAC itself uncompared. The size limit shows in the last long rows: 231
  // bytes pad to 232 and fill 249 bytes of objects, while 240 pad to 248 and would need 262 even
  // without a 97 object, more than one length byte can hold.
  const struct {
    std::string command;
    uint64_t ssc;
    std::string start;  // empty: refused
    uint32_t length;
  } cases[] = {
      {"00A4020C 02 011E", kSsc + 1, kSelect, 27},
      {"00B00000 04", kSsc + 3, kReadHeader, 19},
      {"00B00000 00", 0, "0CB00000 0D 970100 8E08", 19},
      {"00440000", 0, "0C440000 0A 8E08", 16},
      {"00440000 00 0100", 0, "0C440000 0A 8E08", 16},
      {"00A4020C 02 011E 00", 0, "0CA4020C 18 8709016375432908C044F6 970100 8E08", 30},
      {"00880000 E7 00*231 08", 0, "0C880000 F9 8781E901", 255},
      {"00880000 F0 00*240", 0, "", 0},
      {"00A4020C 03 011E", 0, "", 0},
      {"00A402", 0, "", 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.command);
    const Data command = bytes(row.command);
    // The accepted rows grow by 22 bytes at most, from 8 to 30, so the spare 26 are enough.
    Data wrapped(command.size() + 26);
    uint32_t length = 0;
    EXPECT_EQ(mrtd_bac_protected_apdu(command.data(), wrapped.data(),
                                      static_cast<uint32_t>(command.size()), &length, kKsEnc.data(),
                                      kKsMac.data(), row.ssc),
              row.start.empty() ? QOR_PARAMETERS_ERROR : QOR_OK);
    EXPECT_EQ(length, row.length);
    EXPECT_EQ(slice(wrapped, 0, bytes(row.start).size()), bytes(row.start));
  }
}

std::pair<QOR_STATUS, std::string> decrypt(const Data& response, uint64_t ssc) {
  Data data(response.size());
  // A nonzero start value shows that a refused response sets the length to zero; otherwise the
  // text returned would not be empty.
  uint32_t length = 99;
  const QOR_STATUS status = mrtd_bac_decrypt_response(response.data(), data.data(),
                                                      static_cast<uint32_t>(response.size()),
                                                      &length, kKsEnc.data(), kKsMac.data(), ssc);
  return {status, hex(slice(data, 0, length))};
}

TEST(SecureMessaging, OnlyTheChipsOwnResponseIsAccepted) {
  using Outcome = std::pair<QOR_STATUS, std::string>;
  const Outcome failed{MRTD_SECURE_CHANNEL_SESSION_FAILED, ""};
  const Outcome malformed{QOR_PARAMETERS_ERROR, ""};
  const Data genuine = bytes(kHeader);
  EXPECT_EQ(decrypt(genuine, kSsc + 4), Outcome(QOR_OK, "60 14 5F 01"));
  EXPECT_EQ(decrypt(bytes(kSelected), kSsc + 2), Outcome(QOR_OK, ""));
  EXPECT_EQ(decrypt(genuine, kSsc + 6), failed) << "replayed";
  // Drops the 11 bytes of object 87 and keeps the protected status, the MAC and the final status
  // word. The result is well formed, but the MAC was computed over the data too.
  EXPECT_EQ(decrypt(slice(genuine, 11, 16), kSsc + 4), failed) << "without its data";
  EXPECT_EQ(decrypt(genuine + sw(0x9000), kSsc + 4), malformed);

  // Positions of the tags, the lengths and the 01 that precedes the encrypted data. A flipped bit
  // there breaks the format; anywhere else, the status word at the end included, it fails
  // authentication.
  const std::set<size_t> structure{0, 1, 2, 11, 12, 15, 16};
  for (size_t i = 0; i < genuine.size(); ++i) {
    Data changed = genuine;
    changed[i] ^= 1;
    EXPECT_EQ(decrypt(changed, kSsc + 4), structure.contains(i) ? malformed : failed) << i;
    EXPECT_EQ(decrypt(slice(genuine, 0, i), kSsc + 4), malformed) << i;
  }
}

TEST(SecureMessaging, ALengthFieldIsReadNoFurtherThanItGoes) {
  // An expected value of 0 marks a refused field: 80 states no length, and 83 announces three
  // length bytes where two are the most accepted. Both outputs must then be zero.
  for (const auto& [words, expected] : std::map<std::string, uint32_t>{
           {"7F", 127}, {"81 E9", 233}, {"82 03 E4", 996}, {"80", 0}, {"83", 0}}) {
    const Data field = bytes(words);
    uint8_t size = 0;
    uint32_t length = 0;
    EXPECT_EQ(get_ber_tlv_length(field.data(), &size, &length),
              expected != 0 ? QOR_OK : QOR_PARAMETERS_ERROR);
    EXPECT_EQ(length, expected);
    EXPECT_EQ(size, expected != 0 ? field.size() : 0);
  }
}

TEST(Bac, AChipThatDoesNotProveItselfOpensNoChannel) {
  using Cheat = std::function<void(Passport&)>;
  // The captures are copies because the returned function runs after this one has ended.
  const auto answer = [](uint8_t ins, const std::function<void(Data&)>& change) -> Cheat {
    return [=](Passport& chip) {
      chip.on_response = [=](const CommandApdu& command, Data& response) {
        if (command.ins == ins) change(response);
      };
    };
  };
  // Alters the chip's proof as plain text, where bytes 0 to 7 are RND.ICC, 8 to 15 RND.IFD and the
  // rest K.ICC. The changes through answer() hit the finished message instead, where bytes 32 to
  // 39 are the MAC.
  const auto proof = [](size_t wrong_byte) -> Cheat {
    return [=](Passport& chip) { chip.on_proof = [=](Data& plain) { plain[wrong_byte] ^= 1; }; };
  };
  constexpr QOR_STATUS kFailed = MRTD_SECURE_CHANNEL_SESSION_FAILED;
  const std::tuple<const char*, Cheat, QOR_STATUS> cases[] = {
      {"no application", answer(0xA4, [](Data& r) { r = sw(0x6A82); }), 0xA6A82},
      {"no status word", answer(0xA4, [](Data& r) { r = {0x90}; }), QOR_APDU_TRANSCEIVE_ERROR},
      {"short challenge", answer(0x84, [](Data& r) { r.erase(r.begin()); }), kFailed},
      {"another challenge", answer(0x84, [](Data& r) { r[0] ^= 1; }), 0xA6300},
      {"wrong MAC", answer(0x82, [](Data& r) { r[39] ^= 1; }), kFailed},
      {"wrong K.ICC", answer(0x82, [](Data& r) { r[31] ^= 1; }), kFailed},
      {"no MAC", answer(0x82, [](Data& r) { r = slice(r, 0, 32) + sw(0x9000); }), kFailed},
      {"wrong RND.ICC", proof(0), kFailed},
      {"wrong RND.IFD", proof(15), kFailed},
  };
  for (const auto& [name, cheat, status] : cases) {
    Desk desk;
    cheat(desk.passport);
    EXPECT_EQ(desk.authenticate(), status) << name;
    // After a failure both keys and the counter must be zero, so no half-built session can be
    // used.
    EXPECT_EQ(copy(desk.ks_enc) + copy(desk.ks_mac), Data(32)) << name;
    EXPECT_EQ(desk.ssc, 0U) << name;
  }
}

}  // namespace
}  // namespace qor::test
