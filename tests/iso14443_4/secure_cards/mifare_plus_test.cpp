/*
 * Checks the MIFARE Plus calls at two levels. The first tests compare the block each call sends to
 * the reader, and the status or output it makes of the scripted answer. The personalisation tests
 * run against a scripted card instead, where each expected command is queued with its answer
 * before the call and TearDown asks the card whether the script was kept.
 */
#include <qor/card_type.h>
#include <qor/mifare_plus.h>

#include "support/cards/apdu_card.hpp"
#include "support/fixtures.hpp"

namespace qor::test {
namespace {

// Two different fill bytes show in the expected blocks where each key lands.
const Data kOldKey(16, 0x11), kNewKey(16, 0x22);
const uint8_t* const old_key = kOldKey.data();
const uint8_t* const new_key = kNewKey.data();

using MifarePlus = ScriptTest;

std::string writes(const std::string& parameters, std::string_view block) {
  return asks("6B " + parameters, block) + answers("6B");
}

TEST_F(MifarePlus, CardKeysAndConfiguration) {
  // A key change sends the target address, low byte first, then the new key, then the address of
  // the authenticating key. With _PK calls the old key follows at the end, the reverse of the
  // argument order. With SAM calls the new key's place is zero and its SAM number, 9 here, ends
  // the block. The two field configuration flags become AA when nonzero and 55 when zero, so 7
  // counts like 1.
  run({
      {CALL(MFP_SwitchToSecurityLevel3(4)), asks("6A 00 04", "03 90") + answers("6A")},
      {CALL(MFP_AesAuthSecurityLevel1_PK(old_key)), asks("6A 80 00", "04 90 11*16") + refuses("0E"),
       QOR_AUTH_ERROR},
      {CALL(MFP_ChangeMasterKey(3, new_key)), writes("00 03", "00 90 22*16 00 90")},
      {CALL(MFP_ChangeConfigurationKeySamKey(3, 9)), writes("10 03", "01 90 00*16 01 90 09")},
      {CALL(MFP_ChangeVcPollingEncKey_PKM(handle, old_key, new_key)),
       writes("80 00", "80 A0 22*16 01 90 11*16")},
      {CALL(MFP_ChangeVcPollingMacKeySamHnd(handle, 3, 9)),
       writes("10 03", "81 A0 00*16 01 90 09")},
      {CALL(MFP_FieldConfigurationSet(2, 1, 0)), writes("00 02", "03 B0 00 AA 55 00*13 01 90")},
      {CALL(MFP_FieldConfigurationSetSamKey(2, 0, 7)),
       writes("10 02", "03 B0 00 55 AA 00*13 01 90 00")},
  });
}

TEST_F(MifarePlus, SectorKeys) {
  // Sector key addresses start at 4000 and take two per sector: sector 5 with mode 0x80 gives
  // 400A, and sector 39 with 0x61 gives 2 * 39 + 1, so 404F. The last argument of the extended
  // calls selects the key being replaced, apart from the one that authenticates: for sector 5, 1
  // means 400A and 2 means 400B. The last two rows mix a mode with the wrong kind of key and are
  // refused before anything is sent.
  run({
      {CALL(MFP_ChangeSectorKey(5, 0x60, 3, new_key)), writes("00 03", "0B 40 22*16 0B 40")},
      {CALL(MFP_ChangeSectorExtKey(5, 0x61, 3, new_key, 1)), writes("01 03", "0A 40 22*16 0B 40")},
      {CALL(MFP_ChangeSectorKeySamExtKey(39, 0x61, 3, 9, 7)),
       writes("11 03", "4F 40 00*16 4F 40 09")},
      {CALL(MFP_ChangeSectorKey_PK(5, 0x80, old_key, new_key)),
       writes("80 00", "0A 40 22*16 0A 40 11*16")},
      {CALL(MFP_ChangeSectorKeyExt_PK(5, 0x80, old_key, new_key, 2)),
       writes("80 00", "0B 40 22*16 0A 40 11*16")},
      {CALL(MFP_ChangeSectorKey_PKHnd(handle, 5, 0x81, old_key, new_key, 1)),
       writes("81 00", "0A 40 22*16 0B 40 11*16")},
      {CALL(MFP_ChangeSectorKey(5, 0x80, 3, new_key)), "", QOR_PARAMETERS_ERROR},
      {CALL(MFP_ChangeSectorKey_PK(5, 0x61, old_key, new_key)), "", QOR_PARAMETERS_ERROR},
  });
}

TEST_F(MifarePlus, TheUidMustFillItsAnswer) {
  // Ten bytes is the room a caller provides, so an announced length of 11 is an overflow even
  // though the answer really carries 11 bytes.
  uint8_t uid[10] = {}, length = 0;
  const std::string asked = asks("6C 00 00", "01 02");
  run({
      {CALL(MFP_GetUid_PK(old_key, new_key, uid, &length)),
       asks("6C 80 00", "11*16 22*16") + answers("6C", "04 AA*4")},
      {CALL(MFP_GetUidSamKey(1, 2, uid, &length)),
       asks("6C 10 00", "01 02") + answers("6C", "07 04 11 22 33 44 55 66")},
      {CALL(MFP_GetUid(1, 2, uid, &length)), asked + answers("6C", "07 EE*6"),
       QOR_PARAMETERS_ERROR},
      {CALL(MFP_GetUid(1, 2, uid, &length)), asked + answers("6C", "07 EE*8"),
       QOR_PARAMETERS_ERROR},
      {CALL(MFP_GetUid(1, 2, uid, &length)), asked + answers("6C"), QOR_PARAMETERS_ERROR},
      {CALL(MFP_GetUid(1, 2, uid, &length)), asked + answers("6C", "0B EE*11"),
       QOR_BUFFER_OVERFLOW},
  });
  // The four failing calls came after the SAM call, and its UID and length are still in place.
  EXPECT_EQ(hex(slice(uid, 0, length)), "04 11 22 33 44 55 66");
}

class Personalisation : public FirmwareTest {
 protected:
  Personalisation() { firmware.present(card); }
  // An empty string means that the card saw what its script foresaw.
  void TearDown() override { EXPECT_EQ(card.finish(), ""); }

  // The nth key is sixteen times the byte n.
  QOR_STATUS personalise(uint8_t type) {
    card.type = type;
    uint8_t keys[9][16];
    for (uint8_t i = 0; i < 9; ++i) std::ranges::fill(keys[i], i + 1);
    return MFP_PersonalizationMinimal(keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6],
                                      keys[7], keys[8]);
  }

  void expect_writes(std::initializer_list<std::string> addresses_and_keys) {
    // The repeat count binds to the last byte only: "00 90 01" becomes command A8, address 9000
    // and sixteen times 01.
    for (const std::string& words : addresses_and_keys) card.add("A8 " + words + "*16", "90");
  }

  ScriptedApduCard card;
};

TEST_F(Personalisation, APlusXGetsThreeKeysMore) {
  // The X type writes all nine keys. The S type below leaves out the third, sixth and seventh, at
  // 9002, A000 and A001.
  expect_writes({"00 90 01", "01 90 02", "02 90 03", "03 90 04", "04 90 05", "00 A0 06", "01 A0 07",
                 "80 A0 08", "81 A0 09"});
  card.add("AA", "90");
  const Duration start = now();
  EXPECT_EQ(personalise(VX_MIFARE_PLUS_X_4K_SL0), QOR_OK);
  EXPECT_GE(now() - start, 2s);
  EXPECT_EQ(firmware.calls.end()[-2].par1, 250);

  expect_writes({"00 90 01", "01 90 02", "03 90 04", "04 90 05", "80 A0 08", "81 A0 09"});
  // The keys were accepted but the closing AA command is refused, and its answer alone decides the
  // status.
  card.add("AA", "0B");
  EXPECT_EQ(personalise(VX_MIFARE_PLUS_S_2K_SL0), QOR_MFP_COND_OF_USE_ERROR);
  // The card is deselected once per run, after the failed one as well.
  EXPECT_EQ(card.deselects, 2);
}

TEST_F(Personalisation, NothingIsCommittedAfterAFailure) {
  // A card already at SL1 is turned away before any exchange, which is why the count at the end is
  // four and not five.
  EXPECT_EQ(personalise(VX_MIFARE_PLUS_X_2K_SL1), QOR_UNSUPPORTED_CARD_TYPE);
  const std::pair<const char*, QOR_STATUS> cases[] = {{"09", QOR_MFP_INVALID_BLOCK_NR},
                                                      {"00", QOR_COMMAND_FAILED},
                                                      {"90 00", QOR_COMMAND_FAILED},
                                                      {"", QOR_COMMAND_FAILED}};
  for (const auto& [answer, status] : cases) {
    // Only the first write is scripted, so a second key or the closing AA would depart from the
    // script. Success is exactly one byte 90: "90 00" fails because of its length, and so does an
    // empty answer.
    card.add("A8 00 90 01*16", answer);
    EXPECT_EQ(personalise(VX_MIFARE_PLUS_EV1_2K_SL0), status);
  }
  EXPECT_EQ(card.deselects, 4);
}

}  // namespace
}  // namespace qor::test
