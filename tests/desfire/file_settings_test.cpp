/*
 * Checks how file settings are decoded, and how they are encoded again when they are changed. The
 * fixture marks all outputs, scripts one answer around a raw record, makes the call and flattens
 * the status and outputs into one list of numbers, so that a whole decoding is compared at once.
 * The plain reads, the SDM reads and the size query each have such a helper. The last test goes
 * the other way and compares the requests that the change calls build.
 */
#include "fixture.hpp"

namespace qor::test {
namespace {

using Numbers = std::vector<int64_t>;

// The outputs of the SDM reads, from the file type on.
#define SDM_OUTPUTS                                                                            \
  b, b + 1, b + 2, b + 3, b + 4, b + 5, u, b + 6, b + 7, b + 8, b + 9, b + 10, b + 11, b + 12, \
      b + 13, u + 1, u + 2, u + 3, u + 4, u + 5, u + 6, u + 7, u + 8, REPORT

// Fits in a byte, so it reads back as the same number from the outputs of every width.
constexpr uint8_t kOld = 0xEE;

// The arrays b, u and i serve as the outputs of all reads. They have no value until arrange fills
// them, so it must run before each call that is checked.
class DesfireFileSettings : public DesfireTest {
 protected:
  void arrange(const std::string& key_words, const std::string& record,
               const std::string& flag = "01") {
    std::ranges::fill(b, kOld);
    std::ranges::fill(u, kOld);
    std::ranges::fill(i, kOld);
    // The record is preceded by its own length in one byte.
    const std::string data = kDone + hex(le_bytes(static_cast<uint32_t>(bytes(record).size()), 1));
    // An empty record stands for a refusal by the card, which comes without a length or a record.
    script.add(asks("C6", key_words + "56 34 12 07 " + flag) +
               answers("C6", record.empty() ? kDenied : data + " " + record));
  }

  // The status, and then the outputs in the order of the arguments.
  Numbers settings(const std::string& record) {
    arrange(kSlot, record);
    const QOR_STATUS status = Qor_int_DesfireGetFileSettings_aes(
        9, kAid, 7, b, b + 1, b + 2, b + 3, b + 4, b + 5, u, i, i + 1, i + 2, b + 6, u + 1, u + 2,
        u + 3, b + 7, b + 8, REPORT);
    // The place in this list is what the tables refer to: 1 to 6 are the type, the mode and the
    // four access keys, 7 is the size, 8 to 10 are signed, and 11 to 16 are the rest.
    return {status, b[0], b[1], b[2], b[3], b[4], b[5], u[0], i[0],
            i[1],   i[2], b[6], u[1], u[2], u[3], b[7], b[8]};
  }

  // The status, the one-byte outputs, and then the others.
  Numbers sdm_settings(const std::string& record) {
    arrange(kSam, record);
    return sdm_outputs(Qor_SAM_DesfireGetFileSettingsSdmAesAuth(9, kAid, 7, SDM_OUTPUTS));
  }

  Numbers sdm_outputs(QOR_STATUS status) const {
    Numbers outputs{status};
    // One status, fourteen bytes and nine wider numbers make the 24 entries that the SDM tables
    // are padded to.
    outputs.insert(outputs.end(), std::begin(b), std::end(b));
    outputs.insert(outputs.end(), std::begin(u), std::end(u));
    return outputs;
  }

  Numbers size(const std::string& record) {
    arrange(kGiven, record);
    return {Qor_int_DesfireGetStdFileSize_aes_PK(key, kAid, 7, u, REPORT), u[0], card};
  }

  // Followed by zeros.
  static Numbers padded(Numbers start, size_t count) {
    // The entries that a table row leaves out are thereby expected to be zero, not ignored. The
    // count must not be smaller than the row, or its end would be cut off.
    start.resize(count);
    return start;
  }

  uint8_t b[14];
  uint32_t u[9];
  int32_t i[3];
};

TEST_F(DesfireFileSettings, EachTypeFillsItsOwnOutputs) {
  // The access bytes 12 34 form 0x3412, whose digits from the top are the outputs 3, 4, 1 and 2.
  // The mode is the low two bits, so 43 gives 3, and 20 01 00 is the size 288. An unknown type
  // such as 09 fills just these common outputs, and surplus bytes are ignored. After a refusal or
  // a record that is cut short, the first six outputs keep their old values and the others become
  // zero.
  const std::pair<std::string, Numbers> cases[] = {
      {"00 43 12 34 20 01 00 55*40", {0, 0, 3, 3, 4, 1, 2, 288}},
      {"01 00 12 34 20 01 00", {0, 1, 0, 3, 4, 1, 2, 288}},
      {"02 01 12 34 9CFFFFFF E8030000 05000000 03", {0, 2, 1, 3, 4, 1, 2, 0, -100, 1000, 5, 1}},
      {"03 02 12 34 100000 200000 050000", {0, 3, 2, 3, 4, 1, 2, 0, 0, 0, 0, 0, 16, 32, 5}},
      {"04 02 12 34 100000 200000 050000", {0, 4, 2, 3, 4, 1, 2, 0, 0, 0, 0, 0, 16, 32, 5}},
      {"05 20 1F 10 06 07", {0, 5, 0, 1, 0, 1, 15, 0, 0, 0, 0, 0, 0, 0, 0, 2, 7}},
      {"09 01 12 34 FF", {0, 9, 1, 3, 4, 1, 2}},
      {"", {0, kOld, kOld, kOld, kOld, kOld, kOld}},
      {"02 01 12 34 9CFFFFFF E803", {QOR_COMMUNICATION_ERROR, kOld, kOld, kOld, kOld, kOld, kOld}},
  };
  for (const auto& [record, outputs] : cases) {
    EXPECT_EQ(settings(record), padded(outputs, 17)) << record;
  }
}

TEST_F(DesfireFileSettings, TheSwitchesAndKeysSayWhichSdmOffsetsThereAre) {
  const std::string start = "00 43 12 34 00 01 00 ";
  // The first byte after the size has the switches 80, 40, 20 and 10, and the next two hold the
  // keys: F1 E2 is 0xE2F1, giving 14, 2 and 1. With 14 as the first key, switches 80 and 40 each
  // bring an offset; with 3, one other offset comes instead, and with 15 none. Where the second
  // key is 15, as in FF, the offsets for the data are missing too, and only the limit of switch 20
  // is left. An offset cut short stays zero.
  const std::pair<std::string, Numbers> cases[] = {
      {start, {0, 0, 3, 3, 4, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 256}},
      {start + "F1 F1 E2 010000 020000 040000 050000 060000 070000 080000",
       {0, 0, 3, 3, 4, 1, 2, 1, 1, 1, 1, 1, 14, 2, 1, 256, 1, 2, 0, 4, 5, 6, 7, 8}},
      {start + "81 F1 32 030000 040000 0700",
       {0, 0, 3, 3, 4, 1, 2, 1, 1, 0, 0, 0, 3, 2, 1, 256, 0, 0, 3, 4}},
      {start + "61 F1 FF 080000",
       {0, 0, 3, 3, 4, 1, 2, 1, 0, 1, 1, 0, 15, 15, 1, 256, 0, 0, 0, 0, 0, 0, 0, 8}},
      // Bit 3 of the options calls for no offset of its own.
      {start + "D9 F1 E2 010000 020000 040000 050000 060000 070000",
       {0, 0, 3, 3, 4, 1, 2, 1, 1, 1, 0, 1, 14, 2, 1, 256, 1, 2, 0, 4, 5, 6, 7}},
      // The encrypted data's offset and length come together, or not at all.
      {start + "11 F1 F2 040000 050000",
       {0, 0, 3, 3, 4, 1, 2, 1, 0, 0, 0, 1, 15, 2, 1, 256, 0, 0, 0, 4}},
      {start + "11 F1 F2 040000 050000 0600",
       {0, 0, 3, 3, 4, 1, 2, 1, 0, 0, 0, 1, 15, 2, 1, 256, 0, 0, 0, 4}},
      {start + "11 F1 F2 040000 050000 060000 0700",
       {0, 0, 3, 3, 4, 1, 2, 1, 0, 0, 0, 1, 15, 2, 1, 256, 0, 0, 0, 4, 5, 6}},
      {"01 00 12 34 20 01 00", {3011, 1, kOld, kOld, kOld, kOld, kOld}},
      {"", {0, kOld, kOld, kOld, kOld, kOld, kOld}},
  };
  for (const auto& [record, outputs] : cases) {
    EXPECT_EQ(sdm_settings(record), padded(outputs, 24)) << record;
  }
}

TEST_F(DesfireFileSettings, EverySdmReadDecodesTheSameLayout) {
  const std::string record =
      "00 43 12 34 00 01 00 D9 F1 E2 010000 020000 040000 050000 060000 070000";
  // The record sets the switches 80, 40 and 10, so the offset for key 3 and the limit stay zero.
  const Numbers decoded{0, 0, 3, 3, 4, 1, 2, 1, 1, 1, 0, 1, 14, 2, 1, 256, 1, 2, 0, 4, 5, 6, 7, 0};
  const std::tuple<std::string, std::string, std::function<QOR_STATUS()>> reads[] = {
      {kSlot, "01", [&] { return Qor_int_DesfireGetFileSettingsSdm_aes(9, kAid, 7, SDM_OUTPUTS); }},
      {kSlot, "01",
       [&] { return Qor_int_DesfireGetFileSettingsSdm_aes_M(handle, 9, kAid, 7, SDM_OUTPUTS); }},
      {kGiven, "01",
       [&] { return Qor_int_DesfireGetFileSettingsSdm_aes_PK(key, kAid, 7, SDM_OUTPUTS); }},
      {kGiven, "01",
       [&] {
         return Qor_int_DesfireGetFileSettingsSdm_aes_PK_M(handle, key, kAid, 7, SDM_OUTPUTS);
       }},
      {kSam, "01",
       [&] { return Qor_SAM_DesfireGetFileSettingsSdmAesAuthM(handle, 9, kAid, 7, SDM_OUTPUTS); }},
      {kGeneral, "05",
       [&] {
         return Qor_int_DesfireGetFileSettingsSdmHnd(handle, 1, 9, key, kAid, 7, 5, SDM_OUTPUTS);
       }},
      {kGeneral, "05",
       [&] {
         return Qor_SAM_DesfireGetFileSettingsSdmHnd(handle, 1, 9, key, kAid, 7, 5, SDM_OUTPUTS, 0);
       }},
  };
  for (size_t row = 0; row < std::size(reads); ++row) {
    SCOPED_TRACE(row);
    const auto& [key_words, flag, read] = reads[row];
    // The outputs are marked anew for each form, so that it cannot pass on what the one before it
    // decoded.
    arrange(key_words, record, flag);
    EXPECT_EQ(sdm_outputs(read()), decoded);
    EXPECT_EQ(script.finish(), "");
  }
}

TEST_F(DesfireFileSettings, OnlyAStandardFileHasASize) {
  const int64_t other = DESFIRE_CARD_FILE_NOT_FOUND, ok = CARD_OPERATION_OK;
  // The card's status is a success for all three file types, but the call's own status is not for
  // the last two. A file of type 01 still delivers its size, while type 02 has none and gives 0.
  EXPECT_EQ(size("00 00 12 34 20 01 00"), (Numbers{QOR_OK, 288, ok}));
  EXPECT_EQ(size("01 00 12 34 20 01 00"), (Numbers{other, 288, ok}));
  EXPECT_EQ(size("02 00 12 34 01*13"), (Numbers{other, 0, ok}));
  EXPECT_EQ(size(""), (Numbers{QOR_OK, 0, DESFIRE_CARD_PERMISSION_DENIED}));
}

TEST_F(DesfireFileSettings, ASuccessMustBringARecord) {
  const auto ask = [&] { return Qor_int_DesfireGetStdFileSize_aes(9, kAid, 7, u, REPORT); };
  // No length at all, a length of zero, and a length of seven with no record behind it.
  for (const char* data : {"", "00", "07"}) {
    run_expecting(kUntouched, {{data, ask, done("C6", kSlot + "56 34 12 07 01", data),
                                QOR_COMMUNICATION_ERROR}});
  }
}

TEST_F(DesfireFileSettings, TheGeneralFormsRead) {
  const std::string record = "07 00 00 12 34 20 01 00";
  // The outputs overlap on purpose, because these rows check only the request and that the call
  // succeeds.
  succeed({
      {CALL(Qor_int_DesfireGetFileSettings_3k3desHnd(handle, 1, 9, key24, kAid, 7, 5, b, b, b, b, b,
                                                     b, u, i, i, i, b, u, u, u, b, b, REPORT)),
       done("C6 10", kGeneral + "56 34 12 07 05" + kTail, record)},
      {CALL(Qor_int_DesfireGetFileSettingsSdmHnd(handle, 1, 9, key, kAid, 7, 5, b, b, b, b, b, b, u,
                                                 b, b, b, b, b, b, b, b, u, u, u, u, u, u, u, u,
                                                 REPORT)),
       done("C6", kGeneral + "56 34 12 07 05", record)},
  });
}

TEST_F(DesfireFileSettings, ChangesThem) {
  const auto sdm = [&](std::array<uint8_t, 7> s) {
    // The seven numbers are four switches and three keys. The eight offsets after them all differ,
    // so the request shows which were sent. Only three bytes of each go out, so 0xFF000088 becomes
    // 88 00 00.
    return Qor_int_DesfireChangeFileSettingsSdm(9, kAid, 7, 3, 1, 2, 3, 4, s[0], s[1], s[2], s[3],
                                                s[4], s[5], s[6], 0x11, 0x22, 0x33, 0x44, 0x55,
                                                0x66, 0x77, 0xFF000088, REPORT);
  };
  const Data block(229, 0x5D);
  const auto general_sdm = [&](uint8_t length) {
    return Qor_int_DesfireChangeFileSettingsSdmHnd(handle, 1, 9, key, kAid, 7, 3, 0x1234,
                                                   block.data(), length, REPORT);
  };
  const std::string file = "56 34 12 07 03 34 12 ";
  // Any nonzero switch counts as on, and only the low half of a key is used, so 1E acts as 14.
  // Keys 14, 2 and 1 call for all offsets but 33: three bytes of switches and keys and seven
  // offsets of three make 24, or 18 in hex. With 14 and 15 only the offset 11 remains, even when
  // the last switch is on, and with 3 and 15 it is 33.
  succeed({
      {CALL(Qor_int_DesfireChangeFileSettings_des(9, kAid, 7, 3, 1, 2, 3, 4, REPORT)),
       done("CA 20", kSlot + file)},
      {CALL(Qor_int_DesfireChangeFileSettingsHnd(handle, 1, 9, key, kAid, 7, 3, 0x1234, REPORT)),
       done("CA", kGeneral + file)},
      {CALL(sdm({1, 2, 3, 4, 14, 2, 1})),
       done("CA", kSlot + file + "18 F1 F1 E2 110000 220000 440000 550000 660000 770000 880000")},
      {CALL(sdm({1, 0, 0, 1, 14, 15, 15})), done("CA", kSlot + file + "06 91 FF EF 110000")},
      {CALL(sdm({0, 1, 0, 0, 3, 15, 15})), done("CA", kSlot + file + "06 41 FF 3F 330000")},
      {CALL(sdm({1, 0, 0, 0, 0x1E, 0x1F, 15})), done("CA", kSlot + file + "06 81 FF EF 110000")},
      {CALL(general_sdm(228)), done("CA", kGeneral + file + "E4 5D*228")},
  });
  // 228 is the longest block, and one byte more is refused before anything is sent.
  run({{CALL(general_sdm(229)), "", QOR_PARAMETERS_ERROR}});
}

}  // namespace
}  // namespace qor::test
