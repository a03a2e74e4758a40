#include "fixture.hpp"
#include "support/cards/native_desfire.hpp"

namespace qor::test {
namespace {

using DesfireKeys = DesfireTest;

TEST_F(DesfireKeys, ReadsAndChangesKeySettings) {
  uint8_t got[2] = {};
  const auto ask = [&] { return Qor_int_DesfireGetKeySettings_des(9, kAid, got, got + 1, REPORT); };
  const std::string request = kSlot + "56 34 12";
  succeed({
      {CALL(Qor_int_DesfireGetKeySettings_no_auth(kAid, got, got + 1, REPORT)),
       done("87 01", "01 00 00*16 56 34 12", "00 00")},
      {CALL(Qor_int_DesfireGetKeySettingsHnd(handle, 1, 9, key, kAid, got, got + 1, REPORT, 4)),
       done("87 01", kGeneral + "56 34 12", "00 00")},
      {CALL(Qor_SAM_DesfireGetKeySettingsHnd(handle, 1, 9, key, kAid, got, got + 1, REPORT, 3)),
       done("87 30", kGeneral + "56 34 12", "00 00")},
      {"", ask, done("87 20", request, "0B 83")},
      {CALL(Qor_int_DesfireChangeKeySettings(9, kAid, 11, REPORT)), done("88", request + " 0B")},
      {CALL(Qor_int_DesfireChangeKeySettings_3k3desHnd(handle, 1, 9, key24, kAid, 11, REPORT)),
       done("88 10", kGeneral + "56 34 12 0B" + kTail)},
  });
  run({{"refused", ask, asks("87 20", request) + answers("87", kDenied)},
       {"short", ask, done("87 20", request, "0F"), QOR_COMMUNICATION_ERROR}});
  EXPECT_EQ(hex(got), "0B 83");
}

// Authenticates with key 4, and changes key 5.
std::string change(const std::string& selectors, const std::string& auth_key = " 00*16 ",
                   const std::string& new_key = " 00*16 ", const std::string& old_key = " 00*16 ") {
  return selectors + auth_key + "56 34 12 04" + new_key + "05" + old_key;
}

TEST_F(DesfireKeys, ChangesKeysThatAreHeldInTheReaderOrTheSam) {
  succeed({
      {CALL(Qor_int_DesfireChangeAesKey_aes(1, kAid, 4, 2, 5, 3, REPORT)),
       done("86 00", change("3F 21"))},
      {CALL(Qor_int_DesfireChangeAesKey_A(1, kAid, 4, 2, 5, 3, REPORT)),
       done("86 00", change("3F 21"))},
      {CALL(Qor_int_DesfireChange2K3DesKey_des(1, kAid, 4, 2, 5, 3, REPORT)),
       done("86 0E", change("3F 21"))},
      {CALL(Qor_int_DesfireChangeDesKey_2k3des(1, kAid, 4, 2, 5, 3, REPORT)),
       done("86 0B", change("3F 21"))},
      {CALL(Qor_int_DesfireChange3K3DesKey_3k3des(1, kAid, 4, 2, 5, 15, REPORT)),
       done("86 05", change("FF 21") + "00*24")},
      {CALL(Qor_int_DesfireChangeMasterKey(4, 2, 6, 0, REPORT)), done("86 02", "4F 64 00*53")},
      {CALL(Qor_int_DesfireChangeAesKeyHnd(handle, 1, key, kAid, 4, 20, key, 5, 3, key, REPORT, 1)),
       done("86 81 94", change("0F 83"))},
      {CALL(Qor_SAM_DesfireChangeKey_AesAuthM(handle, 1, kAid, 4, 2, 5, 3, REPORT)),
       done("86 81 82", change("00 83"))},
      {CALL(Qor_SAM_DesfireChange3k3desKey_3k3desAuth(1, kAid, 4, 2, 5, 3, REPORT)),
       done("86 81 82", change("05 83"))},
      {CALL(Qor_SAM_DesfireChangeMasterKey(40, 2, 6, 1, REPORT)), done("86 A8 86", "06 A8 00*53")},
      {CALL(Qor_SAM_DesfireChangeAesKeyHnd(handle, 1, key, kAid, 4, 2, nullptr, 5, 3, nullptr,
                                           REPORT, 2, 3)),
       done("86 81 82", change("0E 83"))},
  });
  run({{CALL(Qor_int_DesfireChangeAesKey_aes(1, kAid, 4, 16, 5, 3, REPORT)), "",
        QOR_PARAMETERS_ERROR}});
}

TEST_F(DesfireKeys, ChangesKeysFromTheCaller) {
  const Data next_ = bytes("11*8 22*8 33*8"), old_ = bytes("44*8 55*8 66*8");
  const uint8_t *next = next_.data(), *old = old_.data();
  const std::string next16 = " 11*8 22*8 ", old16 = " 44*8 55*8 ";
  succeed({
      {CALL(Qor_int_DesfireChangeAesKey_PK(key, kAid, 4, next, 5, old, REPORT)),
       done("86 00", change("08 00", kKey16, next16, old16))},
      {CALL(Qor_int_DesfireChangeAesKey(9, kAid, 4, next, 5, old, REPORT)),
       done("86 00", change("09 09", " 00*16 ", next16, old16))},
      {CALL(Qor_int_DesfireChange2K3DesKey_des_PK(key8, kAid, 4, next, 5, old, REPORT)),
       done("86 0E", change("08 00", kKey8 + kKey8, next16, " 44*16 "))},
      {CALL(Qor_int_DesfireChange3K3DesKey_3k3des_PK(key24, kAid, 4, next, 5, old, REPORT)),
       done("86 05", change("08 00", kKey16, next16, old16) + kTail + "33*8 66*8")},
      {CALL(Qor_int_DesfireChangeMasterKey_PK(key8, 2, next, 1, REPORT)),
       done("86 06",
            "08 00" + kKey8 + kKey8 + "00*4" + next16 + "00" + kKey8 + kKey8 + "00*8 33*8 00*8")},
      {CALL(Qor_int_DesfireChangeKeyHnd(handle, DesfireKeyByPointer, key24, kAid, 4, 2, next, 5, 16,
                                        old, REPORT, 0, 1, 2)),
       done("86 09", change("0A 20", kKey16, " 00*16 ", old16) + kTail + "00*8 66*8")},
  });
}

TEST_F(DesfireKeys, StoresKeysInTheReader) {
  const std::string stored = answers("8E", "00 00");
  run({
      {CALL(Qor_int_DesfireWriteAesKey(9, key)), asks("8E 00", "09" + kKey16) + stored},
      {CALL(Qor_int_DesfireWriteKey(9, key24, 1)), asks("8E 01", "09" + kKey16 + kTail) + stored},
      {CALL(Qor_int_DesfireWriteKey(9, key8, 2)), asks("8E 02", "09" + kKey8) + stored},
      {CALL(Qor_int_DesfireWriteKey(9, key, 4)), asks("8E 04", "09") + answers("8E", "BA 0B"),
       WRONG_KEY_TYPE},
      {CALL(Qor_int_DesfireWriteKey(9, key, 3)), asks("8E 03", "09" + kKey16) + answers("8E"),
       QOR_PARAMETERS_ERROR},
  });
  handle->settings_in_eeprom = 1;
  run({
      {CALL(Qor_int_DesfireWriteAesKeyM(handle, 15, key)),
       asks("E3", "4A 02 00 00 10 00 00 00" + kKey16) + answers("E3")},
      {CALL(Qor_int_DesfireWriteAesKeyM(handle, 16, key)), "", QOR_MAX_KEY_INDEX_EXCEEDED},
  });
}

class DesfireMasterKey : public FirmwareTest {
 protected:
  DesfireMasterKey() { firmware.present(card); }

  // The first byte of each frame that the card has seen since the last look.
  std::string commands() {
    Data codes;
    for (const Data& frame : std::exchange(card.frames, {})) codes.push_back(frame[0]);
    return hex(codes);
  }

  NativeDesfire card;
};

TEST_F(DesfireMasterKey, TurnsIntoAesAndBack) {
  EXPECT_EQ(DES_to_AES_key_type(), QOR_OK);
  EXPECT_EQ(commands(), "45 0A AF C4");
  EXPECT_TRUE(card.master_key().aes);
  EXPECT_EQ(card.master_key().aes_version, 0x42);

  EXPECT_EQ(AES_to_DES_key_type(), QOR_OK);
  EXPECT_EQ(commands(), "45 0A AA AF C4");
  EXPECT_FALSE(card.master_key().aes);
  EXPECT_EQ(card.master_key().value, Data(16));
  EXPECT_FALSE(card.channel_started);
}

TEST_F(DesfireMasterKey, ACardMayKeepItsKeySettingsToItself) {
  card.tamper = [&](Data& answer) {
    if (card.frames.back()[0] == 0x45) answer = {0xAE};
  };
  EXPECT_EQ(DES_to_AES_key_type(), QOR_OK);
  EXPECT_EQ(AES_to_DES_key_type(), QOR_OK);
}

TEST_F(DesfireMasterKey, AFailureChangesNothingAndStopsTheChannel) {
  EXPECT_EQ(AES_to_DES_key_type(), 1000U);
  EXPECT_EQ(commands(), "45 0A AF AA");

  card.tamper = [](Data& answer) { answer = {0x00}; };
  EXPECT_EQ(DES_to_AES_key_type(), 0xFFFFFFFF);
  EXPECT_EQ(commands(), "45");
  EXPECT_FALSE(card.channel_started);

  firmware.remove_card();
  firmware.calls.clear();
  EXPECT_EQ(DES_to_AES_key_type(), QOR_NO_CARD);
  EXPECT_EQ(firmware.calls.size(), 1U);
}

}  // namespace
}  // namespace qor::test
