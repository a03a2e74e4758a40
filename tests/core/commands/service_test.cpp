#include <qor/firmware_tools.h>
#include <qor/raw_exchange.h>
#include <qor/service.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Service = ScriptTest;

TEST_F(Service, StatusRousesTheReaderAndIsZeroOnFailure) {
  uint32_t a = 9, b = 9, c = 9;
  uint8_t d = 9;
  const std::string request = "> 00" + asks("E6");
  run({{CALL(GetReaderStatus(&a, &b, &c, &d)), request + answers("E6", "01 02 03 04")}});
  EXPECT_EQ(std::tuple(a, b, c, d), std::tuple(1U, 2U, 3U, 4));
  run({{CALL(GetReaderStatus(&a, &b, &c, &d)), request + answers("E6", "01 02 03"),
        QOR_COMMUNICATION_ERROR}});
  EXPECT_EQ(a + b + c + d, 0U);
}

TEST_F(Service, TheExtendedStatusCountsOnlyWhatCame) {
  for (const auto& [block, expected] :
       {std::pair{"00 0A", ""}, {"02 0A 0B 0C", "0A 0B"}, {"FF 0A", "0A"}}) {
    uint8_t length = 9, status[253] = {};
    script.add(asks("E6 01") + answers("E6", block));
    EXPECT_EQ(GetReaderStatusEx(&length, status), QOR_OK);
    EXPECT_EQ(hex(slice(status, 0, length)), expected);
  }
}

TEST_F(Service, Queries) {
  uint32_t value = 0, devices = 0;
  uint8_t count = 0, locked[3] = {9, 9, 9};
  run({
      {CALL(SetServiceData(counting(4).data())), asks("CB", "00 01 02 03") + answers("CB")},
      {CALL(GetServiceData(&value)), asks("CD 00") + answers("CD", "78 56 34 12")},
      {CALL(GetI2cDevicesStatus(&count, &devices)), asks("CD 01") + answers("CD", "02 01000080")},
      {CALL(GetReaderLockStatus(&locked[0])), asks("CD 02") + answers("CD", "01 00")},
      {CALL(GetReaderLockStatus(&locked[1])), asks("CD 02") + answers("CD", "02 01")},
      {CALL(GetReaderLockStatus(&locked[2])), asks("CD 02") + answers("CD", "01 01")},
  });
  EXPECT_EQ(value, 0x12345678U);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(devices, 0x80000001U);
  EXPECT_EQ(hex(locked), "00 00 01");
}

TEST_F(Service, ARawExchangeJudgesNothing) {
  const struct {
    const char* block;
    const char* steps;
    QOR_STATUS status;
    const char* received;
  } cases[] = {
      {"", "< 01 02 03 00 05 06 07", QOR_OK, "01 02 03 00 05 06 07 | "},
      {"BB CC", "< EC*7 > BB CC < 02*7 0A 0B", QOR_OK, "02 02 02 02 02 02 02 | 0A 0B"},
      {"", "< 02*7 0A", QOR_COMMUNICATION_BREAK, "02 02 02 02 02 02 02 | "},
      {"", "< 02*6", QOR_COMMUNICATION_BREAK, " | "},
  };
  for (const auto& row : cases) {
    const Data intro = bytes("AA AB AC"), block = bytes(row.block);
    uint8_t answer[7] = {}, response[255] = {};
    uint32_t answer_length = 9, response_length = 9;
    script.add(std::string{"> AA AB AC "} + row.steps);
    EXPECT_EQ(COMTransceive(intro.data(), 3, block.data(), static_cast<uint32_t>(block.size()),
                            answer, &answer_length, response, &response_length),
              row.status);
    EXPECT_EQ(
        hex(slice(answer, 0, answer_length)) + " | " + hex(slice(response, 0, response_length)),
        row.received);
  }
}

TEST_F(Service, TheFirmwareToolsTouchNothing) {
  run({
      {CALL(ProgReader(nullptr, 1, 2, nullptr)), "", QOR_NOT_IMPLEMENTED},
      {CALL(BootReaderHnd(nullptr)), "", QOR_NOT_IMPLEMENTED},
      {CALL(PN7462_RfOff()), "", QOR_NOT_IMPLEMENTED},
      {CALL(PN7462_RfOnOffHnd(handle, 0)), "", QOR_NOT_IMPLEMENTED},
      {CALL(PN7462_WriteParamsUsb(nullptr, nullptr, 1, 2, nullptr, 3)), "", QOR_NOT_IMPLEMENTED},
      {CALL(ProgReaderStreamUsbHnd(handle, nullptr, 1)), "", QOR_NOT_IMPLEMENTED},
  });
}

}  // namespace
}  // namespace qor::test
