#include <qor/description.h>
#include <qor/identity.h>
#include <qor/open.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Identity = ScriptTest;

TEST_F(Identity, EachQueryDeliversItsFields) {
  uint32_t type = 0, serial = 0, mode = 0, parameters = 0;
  uint8_t firmware[3] = {}, hardware[2] = {}, text[8] = {};
  run({
      {CALL(GetReaderType(&type)), "> 55 10 AA 00 00 00 F6 < DE 10 ED 05 00 00 2D 21 00 15 D1 EC"},
      {CALL(GetReaderSerialNumberM(handle, &serial)), asks("11") + answers("11", "78 56 34 12")},
      {CALL(GetReaderSerialDescriptionHnd(handle, text)),
       asks("40") + answers("40", "'QR123456x'")},
      {CALL(GetReaderFirmwareVersion(&firmware[0], &firmware[1])),
       asks("29") + answers("29 05 01")},
      {CALL(GetBuildNumber(&firmware[2])), asks("2B") + answers("2B 4D")},
      {CALL(GetReaderHardwareVersion(&hardware[0], &hardware[1])),
       asks("2A 11 22") + answers("2A 02 03")},
      {CALL(GetReaderProMode(&mode, &parameters)), asks("42") + answers("42", "0D 01")},
      {CALL(SetReaderProMode(0x7010D)), asks("43", "0D 01 00*6") + answers("43")},
      {CALL(SetReaderSerialDescription(text)), "", QOR_NOT_IMPLEMENTED},
      {CALL(SetReaderSerialDescriptionM(nullptr, text)), "", QOR_NOT_IMPLEMENTED},
  });
  EXPECT_EQ(type, 0xD1150021);
  EXPECT_EQ(serial, 0x12345678U);
  EXPECT_EQ(copy(text), bytes("'QR123456'"));
  EXPECT_EQ(hex(firmware), "05 01 4D");
  EXPECT_EQ(hex(hardware), "02 03");
  EXPECT_EQ(mode, 5U);
  EXPECT_EQ(parameters, 0x010DU);
}

TEST_F(Identity, AFailureLeavesTheOutputAlone) {
  uint32_t type = 7;
  run({
      {CALL(GetReaderType(&type)), asks("10") + answers("10", "21 00 15"), QOR_COMMUNICATION_ERROR},
      {CALL(GetReaderType(&type)), asks("10") + answers("10"), QOR_COMMUNICATION_ERROR},
      {CALL(GetReaderType(&type)), asks("10") + refuses("06"), QOR_MAX_ADDRESS_EXCEEDED},
      {CALL(GetReaderType(&type)), asks("10") + refuses("00"), QOR_COMMUNICATION_ERROR},
      {CALL(GetReaderType(&type)), asks("10"), QOR_COMMUNICATION_BREAK},
      {CALL(GetReaderTypeM(nullptr, &type)), "", QOR_DEVICE_WRONG_HANDLE},
      {CALL(GetReaderType(nullptr)), "", QOR_PARAMETERS_ERROR},
  });
  EXPECT_EQ(type, 7U);
}

// These look at a null handle only after doing what comes first for them.
TEST(NullHandle, IsTakenInTheOrderOfEachCall) {
  uint32_t connected = 7;
  EXPECT_EQ(ReaderStillConnectedHnd(nullptr, &connected), QOR_DEVICE_WRONG_HANDLE);
  EXPECT_EQ(connected, 0U);
  connected = 7;
  EXPECT_EQ(ReaderStillConnectedM(nullptr, &connected), QOR_DEVICE_WRONG_HANDLE);
  EXPECT_EQ(connected, 0U);

  const std::string rule = "=====================================\n";
  const std::string failed = "(): [0x100 (256)] QOR_DEVICE_WRONG_HANDLE\n";
  const std::string description = "\n" + rule + "   Info about QorReader:\n" + rule + rule +
                                  "GetReaderSerialDescriptionHnd" + failed + rule +
                                  "GetReaderHardwareVersionHnd" + failed +
                                  "GetReaderFirmwareVersionHnd" + failed + rule;
  EXPECT_EQ(GetReaderDescriptionHnd(nullptr), description);
  EXPECT_EQ(GetReaderDescriptionM(nullptr), description);

  EXPECT_EQ(ReaderOpenExHnd(nullptr, 1, "/dev/ttyUSB0", 0, nullptr), QOR_PARAMETERS_ERROR);
}

TEST_F(Identity, AnAcknowledgeCannotAskForMoreThanTheBlock) {
  run({{CALL(SetReaderProMode(1)),
        "> 55 43 AA 09 00 00 ck < AC 43 CA FF 00 00 ck > 01 00*7 ck" + answers("43")}});
}

}  // namespace
}  // namespace qor::test
