/*
 * Checks the SAM calls, mostly against a simulated SAM that records commands, stores key entries
 * and can have one of its responses altered. The main path starts in the delivery state, stores
 * three master keys, switches to AV2 mode and authenticates again before a key entry may be
 * changed. Other tests break single steps of the two authentications or set the simulator's state
 * directly to compare key entry layouts. The version and raw queries use a scripted card instead.
 */
#include <qor/sam.h>

#include "crypto/random.hpp"
#include "support/cards/sam_av2.hpp"
#include "support/fixtures.hpp"

namespace qor::test {
namespace {

// The ranges do not overlap, so a mixed-up key shows in the stored bytes. The first has 24 bytes
// because the 3K3DES entry uses all of them; AES calls use the first 16.
const Data kKeyA = counting(24, 0x10), kKeyB = counting(16, 0x40), kKeyC = counting(16, 0x60);

class Sam : public FirmwareTest {
 protected:
  Sam() { firmware.present(sam); }

  QOR_STATUS personalise() {
    return SAM_pre_pesonalization_master_AES128_key(kKeyA.data(), 7, kKeyB.data(), 8, kKeyC.data(),
                                                    9, sw);
  }

  // Applies the fault to the nth response from now on, counted from 0.
  void spoil(size_t nth, const std::function<void(Data&)>& fault) {
    sam.tamper = [nth, fault](Data& response) mutable {
      // The counter is the lambda's own copy. After reaching zero it wraps to the largest size_t,
      // so in practice the fault strikes only once.
      if (nth-- == 0) fault(response);
    };
  }
  static void flip(Data& response) { response[0] ^= 0x01; }
  static void shorten(Data& response) { response.erase(response.begin()); }
  static void refuse(Data& response) { response = bytes("69 82"); }

  SamAv2 sam;
  uint8_t sw[2] = {};
};

TEST_F(Sam, FromDeliveryToStoredKeys) {
  EXPECT_EQ(SAM_authenticate_host_no_div_des(0, 5, nullptr), QOR_OK);
  EXPECT_EQ(hex(sam.commands[0]), "80 A4 00 00 02 00 05 00");

  ASSERT_EQ(personalise(), QOR_OK);
  EXPECT_EQ(hex(slice(sam.commands.back(), 0, 5)), "80 C1 00 FF 40");
  EXPECT_EQ(sam.commands.back().size(), 69U);
  // Three keys of 16 bytes and 12 bytes of settings make an entry of 60, ending in the versions 7,
  // 8 and 9.
  EXPECT_EQ(sam.entries[0], slice(kKeyA, 0, 16) + kKeyB + kKeyC + bytes("00*6 FF 20 00 07 08 09"));

  // Cleared so that the indexes below count from the first command of the switch.
  sam.commands.clear();
  ASSERT_EQ(SAM_pre_personalization_switch_to_AV2_modeM(handle, kKeyB.data(), 8, sw), QOR_OK);
  EXPECT_TRUE(sam.av2_mode);
  EXPECT_EQ(hex(sam.commands[0]), "80 10 03 00 05 00 08 00 00 00 00");
  EXPECT_EQ(hex(slice(sam.commands[1], 0, 5)), "80 10 00 00 14");
  EXPECT_EQ(hex(slice(sam.commands[2], 0, 5)), "80 10 00 00 20");

  // The switch itself does not authenticate the host for key changes, so the same call that
  // succeeds at the end is refused here.
  EXPECT_EQ(SAM_change_key_entry_AES_AV2_plain_one_key(1, kKeyA.data(), 0, 0, 0xFF, sw),
            QOR_SAM_APDU_ERROR);
  EXPECT_EQ(hex(sw), "69 85");
  EXPECT_EQ(SAM_authenticate_host_AV2_Hnd(handle, kKeyA.data(), 0, 7, 2, sw), QOR_OK);

  sam.commands.clear();
  // Fixes the host's random bytes for as long as the object lives, so they can be found in the
  // recorded command.
  const crypto::InjectedRandom nonce{counting(12, 0xA0)};
  ASSERT_EQ(SAM_authenticate_host_AV2_plain(kKeyC.data(), 0, 9, sw), QOR_OK);
  EXPECT_EQ(hex(sam.commands[0]), "80 A4 00 00 03 00 09 00 00");
  // Five header bytes and eight more come before the nonce, and the closing zero is the command's
  // last byte.
  EXPECT_EQ(slice(sam.commands[1], 13, 13), counting(12, 0xA0) + Data{0});
  EXPECT_EQ(SAM_change_key_entry_AES_AV2_plain_one_key(1, kKeyA.data(), 0, 0, 0xFF, sw), QOR_OK);
  EXPECT_EQ(hex(sw), "90 00");
}

TEST_F(Sam, TheDeliveryKeyAuthenticationFails) {
  // The number selects the response to spoil, and the two statuses belong to the bare
  // authentication and to the personalisation that starts with it.
  const std::tuple<size_t, void (*)(Data&), QOR_STATUS, QOR_STATUS> cases[] = {
      {0, refuse, QOR_AUTH_ERROR, QOR_SAM_APDU_ERROR},
      {0, shorten, QOR_SAM_AUTH_ERROR, QOR_SAM_AUTH_ERROR},
      {0, flip, QOR_SAM_AUTH_ERROR, QOR_SAM_APDU_ERROR},  // as with another key
      {1, flip, QOR_SAM_AUTH_ERROR, QOR_SAM_AUTH_ERROR},
      {1, shorten, QOR_SAM_AUTH_ERROR, QOR_SAM_AUTH_ERROR},
  };
  for (const auto& [step, fault, alone, personalising] : cases) {
    spoil(step, fault);
    EXPECT_EQ(SAM_authenticate_host_no_div_des(0, 0, nullptr), alone);
    // A fault is used up by one run, so it is set again for the second.
    spoil(step, fault);
    EXPECT_EQ(personalise(), personalising);
  }
  // The entry is still blank, so no failed personalisation stored a key.
  EXPECT_EQ(sam.entries[0], Data(60));
}

TEST_F(Sam, TheAv2AuthenticationFails) {
  ASSERT_EQ(personalise(), QOR_OK);
  // Set directly, which skips the switch and leaves the stored keys as they are.
  sam.av2_mode = true;
  EXPECT_EQ(SAM_authenticate_host_AV2_plain(kKeyB.data(), 0, 7, sw), QOR_SAM_APDU_ERROR);
  EXPECT_EQ(hex(sw), "90 1E");

  // Even a final 90 00 is not enough: if the data with it is altered or shortened, the SAM has not
  // proved that it knows the key and the call fails. The status word is handed out in each case,
  // also when the fault lies in the data before it.
  const std::tuple<size_t, void (*)(Data&), QOR_STATUS, const char*> cases[] = {
      {0, shorten, QOR_SAM_APDU_ERROR, "90 AF"},   {1, shorten, QOR_SAM_APDU_ERROR, "90 AF"},
      {1, flip, QOR_SAM_CRYPTO_ERROR, "90 AF"},    {2, flip, QOR_SAM_CRYPTO_ERROR, "90 00"},
      {2, shorten, QOR_SAM_CRYPTO_ERROR, "90 00"}, {2, refuse, QOR_SAM_APDU_ERROR, "69 82"},
  };
  for (const auto& [step, fault, status, word] : cases) {
    spoil(step, fault);
    EXPECT_EQ(SAM_authenticate_host_AV2_plain(kKeyA.data(), 0, 7, sw), status);
    EXPECT_EQ(hex(sw), word);
  }
  sam.commands.clear();
  // Host mode 3 is refused before any command goes out.
  EXPECT_EQ(SAM_authenticate_host_AV2_Hnd(handle, kKeyA.data(), 0, 7, 3, sw), QOR_PARAMETERS_ERROR);
  EXPECT_TRUE(sam.commands.empty());
}

TEST_F(Sam, KeyEntryLayouts) {
  // Both conditions for a key change are set by hand, since only the layout matters here.
  sam.av2_mode = sam.authenticated = true;
  const uint8_t *a = kKeyA.data(), *b = kKeyB.data(), *c = kKeyC.data();
  const auto expect = [&](QOR_STATUS status, const Data& keys, const std::string& tail,
                          const std::string& mask = "FF") {
    EXPECT_EQ(status, QOR_OK);
    // The data is 3D or 61 bytes: 48 for keys, filled up with zeros, then 7 and a tail of 6. The
    // call under test is an argument of this lambda, so it has already run and its command is the
    // last one recorded.
    EXPECT_EQ(hex(sam.commands.back()),
              hex(bytes("80 C1 05 " + mask + " 3D") + keys + Data(48 - keys.size()) +
                  bytes("00*4 01 02 03 " + tail)));
  };
  const Data a16 = slice(kKeyA, 0, 16);
  // The six-byte MIFARE keys sit at offsets 0 and 8, with two zero bytes between them.
  expect(SAM_change_key_entry_mifare_AV2_plain_one_key(5, a, b, 1, 2, 3, sw),
         slice(kKeyA, 0, 6) + Data(2) + slice(kKeyB, 0, 6), "10 00 00 01 02 01");
  expect(SAM_change_key_entry_aes_AV2_plain_one_key_Hnd(handle, 5, a, 1, 2, 3, sw), a16,
         "24 00 00 01 02 01");
  expect(SAM_change_key_entry_3K3DES_AV2_plain_one_key(5, a, 1, 2, 3, sw), kKeyA,
         "1C 00 00 01 02 01", "DF");
  expect(SAM_change_key_entry_2K3DES_ULC_AV2_plain_one_key(5, a, 1, 2, 3, sw), a16,
         "0C 00 00 01 02 01");
  expect(SAM_change_key_entry_2K3DES_desfire_AV2_plain_one_key(5, a, 1, 2, 3, sw), a16,
         "34 00 00 01 02 01");
  // A single DES key is written twice to fill a 16-byte place.
  expect(SAM_change_key_entry_DES_AV2_plain_one_key(5, a, 1, 2, 3, sw),
         slice(kKeyA, 0, 8) + slice(kKeyA, 0, 8), "34 00 00 01 02 01");
  // These calls pass their own versions, 7, 8 and 9, where the one-key calls always send 00 01 02.
  // In the second tail byte, host mode 2 appears as 04 and the final flag as 01.
  expect(SAM_change_key_entry_aes_AV2_plain_host_key(5, a, 7, b, 8, c, 9, 1, 2, 3, 2, 0, sw),
         a16 + kKeyB + kKeyC, "20 04 07 08 09 00");
  expect(SAM_change_key_entry_aes_AV2_plain_host_key(5, a, 7, b, 8, c, 9, 1, 2, 3, 0, 1, sw),
         a16 + kKeyB + kKeyC, "20 01 07 08 09 00");
}

class SamQueries : public FirmwareTest {
 protected:
  SamQueries() { firmware.present(sam); }
  void TearDown() override { EXPECT_EQ(sam.finish(), ""); }

  ScriptedApduCard sam;
};

TEST_F(SamQueries, TheVersionGivesTypeAndUid) {
  const std::string body = " 00*9 04 11 22 33 44 55 66 00*9 ", uid_text = "04 11 22 33 44 55 66";
  // The type depends on the hardware version and on the last byte, A1 or A2. An unknown last byte
  // or an empty body still succeeds, with type 0 and a zeroed UID. A refusal by the SAM also
  // returns QOR_OK, but leaves the UID untouched, as does a body that is too short.
  const std::tuple<std::string, QOR_STATUS, uint32_t, std::string> cases[] = {
      {"04 01 01 03 02" + body + "A1 90 00", QOR_OK, 1, uid_text},
      {"04 01 01 03 02" + body + "A2 90 00", QOR_OK, 2, uid_text},
      {"04 01 01 04 01" + body + "A1 90 00", QOR_OK, 3, uid_text},
      {"04 01 01 04 01" + body + "A2 90 00", QOR_OK, 4, uid_text},
      {"04 01 01 04 01" + body + "A3 90 00", QOR_OK, 0, "00*7"},
      {"90 00", QOR_OK, 0, "00*7"},
      {"04 01 01 04 01" + body + "A2 6D 00", QOR_OK, 0, "EE*7"},
      {"04 01 01 04 01 00*14 A2 90 00", QOR_COMMUNICATION_ERROR, 0, "EE*7"},
  };
  for (const auto& [response, status, expected_type, expected_uid] : cases) {
    sam.add("80 60 00 00 00", response);
    // Neither 9 nor EE is an expected result, so a skipped output is noticed.
    uint32_t type = 9;
    Data uid(7, 0xEE);
    EXPECT_EQ(SAM_get_version(&type, uid.data()), status);
    EXPECT_EQ(type, expected_type);
    EXPECT_EQ(uid, bytes(expected_uid));
  }
}

TEST_F(SamQueries, RawAnswersStayInsideTheBuffer) {
  Data data(54), word(2, 0xEE);
  uint8_t length = 9;
  sam.add("80 60 00 00 00", "77*55 90 00");
  // The limit is 54 bytes of data without the status word; one more is refused and the length set
  // to 0.
  EXPECT_EQ(SAM_get_version_raw(data.data(), &length), QOR_BUFFER_OVERFLOW);
  EXPECT_EQ(length, 0);
  sam.add("80 64 03 00 00", "77*54 6A 82");
  // The raw call returns a SAM error as data: the status is QOR_OK and the caller has to look at
  // the word, here 6A 82.
  EXPECT_EQ(SAM_get_key_entry_raw(3, data.data(), &length, word.data()), QOR_OK);
  EXPECT_EQ(data + word + Data{length}, bytes("77*54 6A 82 36"));
  sam.add("80 64 03 00 00", "90");
  EXPECT_EQ(SAM_get_key_entry_raw(3, data.data(), &length, word.data()), QOR_OK);
  // One byte cannot hold a status word, so the word and the length are both zero.
  EXPECT_EQ(word + Data{length}, Data(3));
}

}  // namespace
}  // namespace qor::test
