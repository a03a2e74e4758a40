#include <qor/controller.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Controller = ScriptTest;

TEST_F(Controller, CommandsWithoutData) {
  run({
      {CALL(EspReaderReset()), asks("F9") + answers("F9")},
      {CALL(EspSetTransparentReader(2)), asks("F9 02 00") + answers("F9")},
      {CALL(EspSetTransparentReaderSession(2)), asks("F9 02 01") + answers("F9")},
      {CALL(EspSetTransparentReader(0)), "", QOR_PARAMETERS_ERROR},
      {CALL(EspSetTransparentReaderSession(0)), "", QOR_PARAMETERS_ERROR},
      {CALL(EspSetIOState(1, 2)), asks("F3 01 02") + answers("F3")},
      {CALL(EspTurnOff()), asks("E8 FF") + answers("E8")},
      {CALL(EspDisableWifi()), asks("E8 FE 00") + answers("E8")},
      {CALL(EspEnableWifi()), asks("E8 FE 01") + answers("E8")},
  });
}

TEST_F(Controller, Writes) {
  const Data password = bytes("'password'"), data(255, 0x5A);
  run({
      {CALL(EspChangeReaderPassword(password.data(), data.data())),
       asks("FA", "'password' 5A*8") + refuses("78"), QOR_WRONG_PASSWORD},
      {CALL(EspSetReaderTime(password.data(), data.data())),
       asks("F5", "'password' 5A*6") + answers("F5")},
      {CALL(EspReaderEepromWrite(data.data(), 0x0102, 128, password.data())),
       asks("FB", "02 01 00 00 80 00 00 00 'password' 5A*128") + answers("FB")},
      {CALL(EspReaderEepromWrite(data.data(), 0, 129, password.data())), "", QOR_MAX_SIZE_EXCEEDED},
      {CALL(EspSetDisplayData(data.data(), 2, 0x1234)), asks("F8 34 12", "5A 5A") + answers("F8")},
      {CALL(EspSetDisplayData(data.data(), 255, 0)), "", QOR_PARAMETERS_ERROR},
  });
}

TEST_F(Controller, Reads) {
  uint32_t serial = 0;
  uint8_t version[3] = {}, time[6] = {}, io[6] = {}, eeprom[2] = {7, 8}, readers = 0;
  run({
      {CALL(EspGetReaderSerialNumber(&serial)), asks("E7") + answers("E7", "78 56 34 12")},
      {CALL(EspGetFirmwareVersion(version, version + 1, version + 2)),
       asks("E9") + answers("E9", "02 07 01")},
      {CALL(EspGetReaderTime(time)), asks("F6") + answers("F6", "010203040506")},
      {CALL(EspGetIOState(io)), asks("F4") + answers("F4", "000100010101")},
      {CALL(EspGetTransparentReaders(&readers)), asks("F9 FE") + answers("F9 03")},
      {CALL(EspReaderEepromRead(eeprom, 9, 2)),
       asks("F7", "09 00 00 00 02 00 00 00 07 08") + answers("F7", "AB CD")},
  });
  EXPECT_EQ(serial, 0x12345678U);
  EXPECT_EQ(hex(version), "02 07 01");
  EXPECT_EQ(hex(time), "01 02 03 04 05 06");
  EXPECT_EQ(hex(io), "00 01 00 01 01 01");
  EXPECT_EQ(readers, 3);
  EXPECT_EQ(hex(eeprom), "AB CD");
}

}  // namespace
}  // namespace qor::test
