/*
 * Checks the calls that make the reader act as a tag, and those for shared RAM, by the bytes they
 * exchange. Most tests hand run() a table whose rows hold a call, the bytes sent and answered, and
 * the status expected when it is not QOR_OK; rows refused before any exchange have an empty
 * script. Output variables are compared once the whole table has run. The last test lets a
 * firmware model answer and compares the block it was sent.
 */
#include <qor/emulation.h>
#include <qor/lowlevel/ndef_record.h>
#include <qor/ndef_typed.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

class Emulation : public ScriptTest {
 protected:
  const Data filler = bytes("77*1100");
  // Must stay declared after filler, since members are initialised in declaration order. The
  // longest length passed with it is 997, within the 1100 bytes.
  const uint8_t* const x = filler.data();
};

TEST_F(Emulation, ModesAndSettings) {
  uint8_t levels[5] = {}, field = 0;
  run({
      {CALL(TagEmulationStart()), asks("48") + answers("48")},
      {CALL(TagEmulationStopM(handle)), asks("49") + answers("49")},
      {CALL(TagEmulationStartRam()), asks("48 01 00") + answers("48")},
      {CALL(RamTagEmulationStopHnd(handle)), asks("49 01 00") + answers("49")},
      {CALL(CombinedModeEmulationStart()), asks("4F") + refuses("09"), QOR_COMMAND_NOT_SUPPORTED},
      {CALL(AdHocEmulationStart()), asks("76") + answers("76")},
      {CALL(AdHocEmulationStop()), asks("77") + answers("77")},
      {CALL(SetAdHocEmulationParams(0x1A, 9, 3, 0x0A, 0x17)), asks("9E A1 A7") + answers("9E")},
      {CALL(GetAdHocEmulationParams(levels, levels + 1, levels + 2, levels + 3, levels + 4)),
       asks("9D") + answers("9D AD B6")},
      {CALL(GetExternalFieldState(&field)), asks("9F") + answers("9F 01 07")},
      {CALL(TagEmulationMirrorCounterResetEnabled(0x0102)),
       asks("E7 01 00", "EA 0201 00000000 00") + answers("E7")},
      {CALL(TagEmulationMirrorCounterNonResetEnabled(5)),
       asks("E7 01 00", "EA 0500 FFFFFF00 00") + answers("E7")},
      {CALL(TagEmulationMirrorCounterDisabled()), asks("E7 01 00", "00*8") + answers("E7")},
  });
  // The answer AD B6 is split by bits: AD gives 0A from its high nibble and 05 from its low three
  // bits, and B6 gives 01 from bit 7, 03 from bits 6 to 4 and 06 from its low nibble.
  EXPECT_EQ(hex(levels), "0A 05 01 03 06");
  EXPECT_EQ(field, 1);
}

TEST_F(Emulation, SharedRam) {
  uint8_t data[2] = {};
  run({
      {CALL(EnterShareRamCommMode()), asks("78 5A A5") + answers("78")},
      {CALL(WriteShareRam(x, 4, 254)), asks("7B 04 FE", "77*254") + answers("7B")},
      {CALL(WriteShareRam(x, 4, 255)), "", QOR_PARAMETERS_ERROR},
      {CALL(ReadShareRam(data, 4, 2)), asks("7A 04 02") + answers("7A", "01 02 03")},
      {CALL(ReadShareRam(data, 4, 2)), asks("7A 04 02") + answers("7A", "09"),
       QOR_COMMUNICATION_ERROR},
      {CALL(ReadShareRam(data, 4, 2)), asks("7A 04 02") + " < AC 7A CA 03 00 00 ck 09 09 ck",
       QOR_COMMUNICATION_ERROR},
      {CALL(ExitShareRamCommMode()), asks("79") + answers("79")},
  });
  // The third byte of the good answer is dropped, and the 09 bytes of the two failed reads after
  // it must not reach the buffer.
  EXPECT_EQ(hex(data), "01 02");
}

TEST_F(Emulation, TheStoredMessage) {
  // The limit is 144 bytes with the TLV around the message: type 1 and payload 137 give 2 + 3 +
  // 138 + 1 = 144, and type 2 gives 145. A payload of 138 is refused even without a type, and 257
  // would pass as 1 if it were cut to a byte.
  run({
      {CALL(WriteEmulationNdef(0xFA, x, 1, x, 2, x, 3)),
       asks("4A", "0D00 03 0A DA 01 03 02 77*6 FE") + answers("4A")},
      {CALL(OldWriteEmulationNdefHnd(handle, 1, x, 1, x, 0, x, 137)),
       asks("4A", "9000 03 8D D1 01 89 77*138 FE") + answers("4A")},
      {CALL(WriteNdefRecord_Phone(QOR_NDEF_TO_READER, "1")),
       asks("4A", "0900 03 06 D1 01 02 'U' 05 '1' FE") + answers("4A")},
      {CALL(WriteEmulationNdef(1, x, 0, x, 0, x, 138)), "", QOR_MAX_SIZE_EXCEEDED},
      {CALL(WriteEmulationNdef(1, x, 2, x, 0, x, 137)), "", QOR_MAX_SIZE_EXCEEDED},
      {CALL(WriteEmulationNdefHnd(handle, 1, x, 1, x, 0, x, 257)), "", QOR_MAX_SIZE_EXCEEDED},
  });
}

TEST_F(Emulation, TheMessageInRamGoesInPieces) {
  // The message goes in pieces of 240 bytes, after a length for the whole. Here that is F1, or
  // 241, so the closing FE is left for a second piece of one byte.
  const std::string of_241 = asks("4A 01 00", "F100 03 EE D1 01 EA 77*235");
  const std::string more = " < AD > F0 77*240";
  run({
      {CALL(WriteNdefRecord_Phone(QOR_NDEF_TO_READER_RAM, "1")),
       asks("4A 01 00", "0900 03 06 D1 01 02 'U' 05 '1' FE") + " < DD " + answers("4A")},
      {CALL(WriteEmulationNdefRam(1, x, 1, x, 0, x, 233)),
       asks("4A 01 00", "F000 03 ED D1 01 E9 77*234 FE") + " < AD " + answers("4A")},
      {CALL(WriteEmulationNdefRam(1, x, 1, x, 0, x, 234)),
       of_241 + " < AD > 01 FE < DD " + answers("4A")},
      {CALL(WriteEmulationNdefRam(1, x, 1, x, 0, x, 996)),
       asks("4A 01 00", "F003 03 FF 03EB C1 01 000003E4 77*230") + more + more + more +
           " < AD > 30 77*47 FE < DD " + answers("4A")},
      {CALL(WriteEmulationNdefRam(1, x, 1, x, 0, x, 234)), of_241 + " < DD " + refuses("04"),
       QOR_WRITING_ERROR},
      // The reader calls it done before it has had everything.
      {CALL(WriteEmulationNdefRam(1, x, 1, x, 0, x, 234)), of_241 + " < DD " + answers("4A"),
       QOR_COMMUNICATION_ERROR},
      {CALL(WriteEmulationNdefRam(1, x, 1, x, 0, x, 997)), "", QOR_MAX_SIZE_EXCEEDED},
      {CALL(WriteEmulationNdefRam(1, x, 32, x, 0, x, 996)), "", QOR_MAX_SIZE_EXCEEDED},
  });
}

using EmulationWithApp = FirmwareTest;

TEST_F(EmulationWithApp, IsWrittenToTheEepromWithItsCrc) {
  EXPECT_EQ(CRC8(bytes("'abc'").data(), 3), 0xE2);
  EXPECT_EQ(CRC8(nullptr, 0), 0xFF);

  firmware.intercept = [&](const Call& call) { return firmware.answer(call), true; };
  const Data filler = bytes("77*120");
  const uint8_t* const x = filler.data();
  // The first call would come to 103 + 38 + 3 = 144 bytes and is refused all the same; the second
  // comes to 145.
  EXPECT_EQ(WriteEmulationNdefWithAAR(1, x, 0, x, 0, x, 100, x, 20), QOR_MAX_SIZE_EXCEEDED);
  EXPECT_EQ(WriteEmulationNdefWithAAR(1, x, 2, x, 0, x, 100, x, 19), QOR_MAX_SIZE_EXCEEDED);
  EXPECT_EQ(WriteEmulationNdefWithAAR(1, x, 1, x, 0, x, 2, x, 3), QOR_OK);

  // The message is 1B, or 27, bytes: 6 for the first record and 21 for the application record.
  // Zeros fill the area up to 144 because the CRC is taken over all of it.
  const Data area = bytes("03 1B 91 01 02 77*3 54 0F 03 'android.com:pkg' 77*3 FE 00*114");
  ASSERT_EQ(firmware.calls.size(), 1U);
  // 91 is 145, the area and its CRC byte.
  EXPECT_EQ(hex(firmware.calls[0].block),
            hex(bytes("AA020000 91000000") + area + Data{CRC8(area.data(), 144)}));
}

}  // namespace
}  // namespace qor::test
