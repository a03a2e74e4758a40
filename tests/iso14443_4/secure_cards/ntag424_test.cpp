/*
 * Checks the NTAG 424 and DESFire Light calls against scripted reader traffic. Each request is a
 * B3 command with a function number and a block that opens with 18 bytes naming the key; the
 * signature read adds a BF command. The first tests cover request layouts, returned fields and
 * error handling. The later ones cover file settings in both directions: encoding arguments into a
 * compact block, and decoding an answer into many separate outputs.
 */
#include <qor/ntag424_files.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

const Data kKey(16, 0x11);
const uint8_t* const key = kKey.data();

// How a block begins, for each source of the key.
const std::string kGiven = "00 00 11*16 ", kSlot3 = "01 03 00*16 ", kNone = "FF 00 00*16 ";

// For requests that are acknowledged without data; queries is the counterpart for those that
// return some.
std::string tells(const std::string& function, const std::string& block) {
  return asks("B3 " + function + " 00", block) + answers("B3");
}

std::string queries(const std::string& function, const std::string& block, std::string_view data) {
  return asks("B3 " + function + " 00", block) + answers("B3", data);
}

using Ntag424 = ScriptTest;

TEST_F(Ntag424, CommandLayouts) {
  // One byte longer than the largest settings accepted. With 231 bytes the block is 18 + 5 + 231 =
  // 254 bytes long and its length field reads E7; with 232 the call is refused before sending.
  const Data other(232, 0x22);
  run({
      {CALL(nt4h_set_global_parameters(1, 2, 3)), tells("01", "01 02 03")},
      {CALL(nt4h_set_rid(3)), tells("03", kSlot3 + "01 00 01 02")},
      {CALL(nt4h_unset_rid_pk(key)), tells("03", kGiven + "01 00 01 00")},
      {CALL(nt4h_enable_tt_pkM(handle, key, 4)), tells("03", kGiven + "01 07 02 01 04")},
      {CALL(nt4h_change_key(3, 2, other.data(), key)), tells("04", kSlot3 + "02 22*16 11*16")},
      {CALL(dfl_delete_tmc_file_pk(key, 0x0F)), tells("08", kGiven + "0F")},
      {CALL(nt4h_change_file_settings_hnd(handle, 2, 0, 0, key, 4, 5, 3, other.data(), 231)),
       tells("02", kGiven + "02 04 05 03 E7 22*231")},
      {CALL(nt4h_change_file_settings_hnd(handle, 2, 0, 0, key, 4, 5, 3, other.data(), 232)), "",
       QOR_PARAMETERS_ERROR},
  });
}

TEST_F(Ntag424, QueriesDeliverTheirFields) {
  uint8_t uid[7] = {}, signed_uid[7] = {}, signature[56] = {}, type = 0, tamper[2] = {};
  // Starts with all bits set, because the counter on the wire has only three bytes and the top
  // byte must come out as zero.
  uint32_t counter = 0xFFFFFFFF;
  run({
      {CALL(nt4h_get_uid(3, 2, uid)), queries("05", kSlot3 + "02", "04 11 22 33 44 55 66 77")},
      {CALL(nt4h_get_sdm_ctr_pk(key, 2, 4, &counter)), queries("07", kGiven + "02 04", "01 02 03")},
      {CALL(nt4h_get_tt_status_no_auth(&tamper[0], &tamper[1])),
       queries("09", kNone + "00", "'OC'")},
      {CALL(nt4h_rid_read_ecc_signature_pk(key, 2, signed_uid, signature, &type)),
       queries("05", kGiven + "02", "AA*7") + asks("BF 02 02", kGiven) + answers("BF 12", "5A*56")},
  });
  // The answer held eight bytes, and only the first seven belong to the UID.
  EXPECT_EQ(hex(uid), "04 11 22 33 44 55 66");
  EXPECT_EQ(counter, 0x030201U);
  EXPECT_EQ(copy(tamper), bytes("'OC'"));
  // The signature read takes two exchanges, the UID first. The signature type, 12, comes from a
  // parameter of the second answer and not from its data.
  EXPECT_EQ(copy(signed_uid) + copy(signature) + Data{type}, bytes("AA*7 5A*56 12"));
}

TEST_F(Ntag424, AnErrorHoldsWhateverFollowsIt) {
  uint8_t uid[7] = {1, 1, 1, 1, 1, 1, 1}, tamper = 7;
  uint32_t counter = 7;
  // An error frame that still announces eight more bytes, seven of data and a checksum.
  const std::string refused = "< EC 0E CE 08 00 00 ck EE*7 ck";
  run({
      {CALL(nt4h_get_uid(3, 2, uid)), asks("B3 05 00", kSlot3 + "02") + refused, QOR_AUTH_ERROR},
      {CALL(nt4h_get_sdm_ctr_no_auth(2, &counter)), asks("B3 07 00", kNone + "02 00") + refused,
       QOR_AUTH_ERROR},
      {CALL(nt4h_get_tt_status(3, 1, &tamper, &tamper)), asks("B3 09 00", kSlot3 + "01") + refused,
       QOR_AUTH_ERROR},
  });
  // The bytes after the error must be read too, or the next command would take them for its own
  // answer.
  EXPECT_EQ(Port{*handle}.available(), 0U);
  // Here the reader reports success but delivers too little: six bytes of a seven-byte UID, and no
  // tamper status at all.
  run({
      {CALL(nt4h_get_uid(3, 2, uid)), queries("05", kSlot3 + "02", "EE*6"),
       QOR_COMMUNICATION_ERROR},
      {CALL(nt4h_get_tt_status(3, 1, &tamper, &tamper)), queries("09", kSlot3 + "01", ""),
       QOR_COMMUNICATION_ERROR},
  });
  // After the failures the UID and the counter read zero, while the tamper status keeps the
  // caller's value.
  EXPECT_EQ(copy(uid), Data(7));
  EXPECT_EQ(counter, 0U);
  EXPECT_EQ(tamper, 7);
}

TEST_F(Ntag424, SettingsAreEncoded) {
  const std::string ntag = kGiven + "01 02 00 03 ", light = kSlot3 + "02 0F 00 01 ";
  // The high four bits of switches turn on, from the top, the UID, the counter, the counter limit
  // and the encrypted data. The seven offsets are all different, so the expected blocks show which
  // were sent and in what order.
  const auto sdm = [](uint8_t switches, uint8_t meta_read_key, uint8_t file_read_key) {
    return nt4h_change_sdm_file_settings_pk(key, 2, 0, 3, 0, 0xE, 1, 2, 3, switches & 0x80,
                                            switches & 0x40, switches & 0x20, switches & 0x10,
                                            meta_read_key, file_read_key, 4, 0x10, 0x20, 0x30, 0x40,
                                            0x50, 0x60, 0x70, 0x09030280);
  };
  // After the prefix come a length and that many bytes. Access rights pack two to a byte: read E,
  // write 1, read-write 2 and change 3 give 23 E1, and surplus high bits are cut off, so FD
  // becomes 01 and F3 becomes 3. Offsets take three bytes, low byte first, and are sent only when
  // needed: meta key E brings the UID and counter offsets, key 2 the single offset 30, and file
  // key F drops the MAC offsets. The limit 09030280 is sent as 80 02 03.
  run({
      {CALL(nt4h_change_standard_file_settings_pk(key, 2, 0, 3, 0xFD, 0xE, 1, 2, 0xF3)),
       tells("02", ntag + "03  01 23 E1")},
      {CALL(sdm(0x00, 0xF, 0xF)), tells("02", ntag + "06  40 23 E1 01 F4 FF")},
      {CALL(sdm(0xC0, 0xE, 1)),
       tells("02", ntag + "12  40 23 E1 C1 F4 E1 100000 200000 400000 700000")},
      {CALL(sdm(0x50, 0xE, 0xF)), tells("02", ntag + "09  40 23 E1 51 F4 EF 200000")},
      {CALL(sdm(0xF0, 2, 1)),
       tells("02", ntag + "18  40 23 E1 F1 F4 21 300000 400000 500000 600000 700000 800203")},
      {CALL(nt4h_tt_change_sdm_file_settings_pk(key, 2, 0, 3, 0, 0xE, 1, 2, 3, 1, 0, 0, 0, 0xE, 1,
                                                4, 0x10, 0, 0, 0x40, 0, 0, 0x70, 0, 1, 0x90)),
       tells("02", ntag + "12  40 23 E1 89 F4 E1 100000 900000 400000 700000")},
      {CALL(dfl_change_file_settings(3, 0x0F, 0, 1, 3, 4, 5, 6, 7)),
       tells("02", light + "03  03 67 45")},
      {CALL(dfl_change_tmc_file_settings(3, 0x0F, 0, 1, 3, 4, 6, 7, 1, 0, 9)),
       tells("02", light + "03  13 67 4F")},
      {CALL(dfl_change_tmc_file_settings(3, 0x0F, 0, 1, 0, 4, 6, 7, 0, 1, 0x04030201)),
       tells("02", light + "07  20 67 4F 01 02 03 04")},
  });
}

// The outputs of a decoder: its bytes, and its 32-bit numbers, each in their order.
class Settings : public ScriptTest {
 protected:
  // Unlike read_light, this does not refill the outputs first, so values from an earlier call
  // remain wherever a call writes nothing.
  QOR_STATUS read_ntag(std::string_view answer, bool tag_tamper) {
    script.add(queries("06", "00 00 01 02", answer));
    // Both decoders share the first 23 outputs; the tamper variant takes two more at the end.
    const auto call = [&](auto function, auto... more) {
      return function(2, &b[0], &b[1], &b[2], &n[0], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8],
                      &b[9], &b[10], &b[11], &b[12], &b[13], &n[1], &n[2], &n[3], &n[4], &n[5],
                      &n[6], &n[7], &n[8], more...);
    };
    return tag_tamper ? call(nt4h_tt_get_file_settings, &b[14], &n[9])
                      : call(nt4h_get_file_settings);
  }

  QOR_STATUS read_light(std::string_view answer) {
    script.add(queries("06", "00 00 02 03", answer));
    b = Data(12, 0xEE);
    n.assign(5, 0xEE);
    return dfl_get_file_settings(3, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &n[0], &limits[0],
                                 &limits[1], &limits[2], &b[6], &b[7], &n[1], &n[2], &n[3], &b[8],
                                 &b[9], &b[10], &b[11], &n[4]);
  }

  using Numbers = std::vector<uint32_t>;
  // EE marks an output that has not been written, which zero could not show.
  Data b = Data(15, 0xEE);
  Numbers n = Numbers(10, 0xEE);
  std::array<int32_t, 3> limits{};
};

TEST_F(Settings, OfAnNtag424File) {
  const char* const full =
      "00 43 23 E1 000100  F9 F4 E5 100000 200000 900000 400000 500000 600000 700000 800203";
  // The plain decoder must go first, while n[9] still holds EE. The answer contains the tamper
  // offset 90 in both rounds, so the plain decoder has to step over it to find 40 and the offsets
  // after it.
  for (const bool tag_tamper : {false, true}) {
    ASSERT_EQ(read_ntag(full, tag_tamper), QOR_OK);
    EXPECT_EQ(hex(slice(b, 0, 14)), "00 03 01 0E 01 02 03 01 01 01 01 0E 05 04");
    EXPECT_EQ(n, (Numbers{256, 0x10, 0x20, 0, 0x40, 0x50, 0x60, 0x70, 0x030280,
                          tag_tamper ? 0x90U : 0xEEU}));
  }
  EXPECT_EQ(b[14], 1);

  // Option byte 41 enables the counter alone, and meta key 2 calls for the single offset 30. The
  // answer then ends inside the next offset; the call still succeeds and the remaining numbers are
  // zero.
  ASSERT_EQ(read_ntag("00 40 23 E1 000100  41 F4 25 300000 4000", true), QOR_OK);
  EXPECT_EQ(hex(slice(b, 7, 8)), "00 01 00 00 02 05 04 00");
  EXPECT_EQ(n, (Numbers{256, 0, 0, 0x30, 0, 0, 0, 0, 0, 0}));

  // Without bit 40 in the options there is no SDM part, so its outputs are zeroed and the file
  // size, 32, is the only number.
  ASSERT_EQ(read_ntag("00 01 23 E1 200000", true), QOR_OK);
  EXPECT_EQ(b, bytes("00 01 00 0E 01 02 03 00*8"));
  EXPECT_EQ(n, (Numbers{32, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The size itself is cut to two of its three bytes, and that is an error.
  EXPECT_EQ(read_ntag("00 01 23 E1 2000", true), QOR_COMMUNICATION_ERROR);
  EXPECT_EQ(read_ntag("", true), QOR_COMMUNICATION_ERROR);
}

TEST_F(Settings, OfADesfireLightFile) {
  // What follows the access rights depends on the file type in the first byte: a size for 00,
  // three record numbers for 04, key data and perhaps a four-byte limit for 05, three signed
  // limits and a flag byte for 02. Type 03 matches none of these: the call succeeds, but the mode
  // and rights stay EE.
  const std::tuple<const char*, const char*, Numbers> cases[] = {
      {"00 03 30 12 000100", "00 03 01 02 03 00 00*6", {256, 0, 0, 0, 0}},
      {"04 01 30 12 100000 050000 020000", "04 01 01 02 03 00 00*6", {0, 16, 5, 2, 0}},
      {"05 13 F0 1F 06 42", "05 03 01 0F 0F 00 00 00 01 00 02 42", {0, 0, 0, 0, 0}},
      {"05 20 F0 1F 02 00 01020304",
       "05 00 01 0F 0F 00 00 00 00 01 02 00",
       {0, 0, 0, 0, 0x04030201}},
      {"03 01 30 12 100000 050000 020000", "03 EE*5 00*6", {0, 0, 0, 0, 0}},
      {"02 03 30 12 FFFFFFFF E8030000 0A000000 02",
       "02 03 01 02 03 00 00 01 00*4",
       {0, 0, 0, 0, 0}},
  };
  for (const auto& [answer, expected_bytes, expected_numbers] : cases) {
    ASSERT_EQ(read_light(answer), QOR_OK) << answer;
    EXPECT_EQ(b, bytes(expected_bytes)) << answer;
    EXPECT_EQ(n, expected_numbers) << answer;
  }
  // Set by the value file, the last of the cases; FFFFFFFF must come out as -1. read_light does
  // not reset these limits, so the order of the cases matters.
  EXPECT_EQ(limits, (std::array{-1, 1000, 10}));
  // All three limits are there, but the flag byte after them is missing.
  EXPECT_EQ(read_light("02 03 30 12 00*12"), QOR_COMMUNICATION_ERROR);
  EXPECT_EQ(read_light("05 20 F0 1F 02 00 010203"), QOR_COMMUNICATION_ERROR);
}

}  // namespace
}  // namespace qor::test
