#include <qor/parameters.h>
#include <qor/uart_speed.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

class BootingScript : public Script {
 public:
  int boots_left = 99;

 private:
  void on_reset() override {
    if (boots_left-- > 0) send(bytes("03 55 55 BB"));
  }
};

class UartSpeed : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(script.finish(), ""); }

  QOR_STATUS read_parameters() {
    return GetReaderParametersDefaultBaudrateM(rig.handle, lead, eight, small, small + 1, &value,
                                               small + 2, small + 3, small + 4);
  }

  const std::string flash_check = asks("F1 01 01");
  BootingScript script;
  Rig rig{script};
  uint8_t lead[12] = {}, eight[8] = {}, small[5] = {};
  uint32_t value = 0;
};

TEST_F(UartSpeed, TheLinkFollowsTheReader) {
  EXPECT_EQ(SetUartSpeedHnd(rig.handle, 100), QOR_PARAMETERS_ERROR);

  const int speed = rig.bridge.speed;
  script.add("> 55 70 AA 05 00 00 ck" + refuses("09"));
  EXPECT_EQ(SetUartSpeedHnd(rig.handle, 9600), QOR_COMMAND_NOT_SUPPORTED);
  EXPECT_EQ(rig.bridge.speed, speed);

  script.add("> 55 70 AA 05 00 00 ck < AC 70 CA 05 00 00 ck > 00 C2 01 00 CA");
  EXPECT_EQ(SetUartSpeedHnd(rig.handle, 115200), QOR_OK);
  EXPECT_EQ(rig.bridge.speed, 115200);
  EXPECT_EQ(rig.handle->baudrate, 115200U);
  EXPECT_EQ(rig.handle->speed_idx, 1U);
  EXPECT_EQ(rig.bridge.rts_levels, std::vector{false});
}

TEST_F(UartSpeed, TheFactorySpeedIsRestoredAndTheLinkClosedOnEveryPath) {
  const struct {
    uint32_t speed_class;
    uint32_t port_interface;
    std::string steps;
    QOR_STATUS status;
  } cases[] = {
      {1, 3, "", QOR_PARAMETERS_ERROR},
      {1, 1, "", QOR_PARAMETERS_ERROR},
      {1, 2, flash_check + refuses("09") + asks("70", "40 42 0F 00"), QOR_OK},
      {1, 2, flash_check, QOR_COMMUNICATION_BREAK},
      {1, 2, flash_check + "< DE F1 ED 00 01 01 00", QOR_COMMUNICATION_ERROR},
  };
  for (const auto& row : cases) {
    script.add(row.steps);
    EXPECT_EQ(SetUartDefaultSpeedHnd(rig.handle, row.speed_class, row.port_interface, nullptr),
              row.status);
    EXPECT_EQ(script.finish(), "");
    EXPECT_FALSE(rig.bridge.open);
  }

  script.add(flash_check + answers("F1") + asks("70", "00 C2 01 00"));
  EXPECT_EQ(SetDefaultUartSpeed(2, 2, nullptr), QOR_OK);
  EXPECT_FALSE(rig.bridge.open);
}

TEST_F(UartSpeed, ParametersAreReadAfterAResetAndAFlashCheck) {
  script.add(flash_check + answers("F1 01 01") + asks("F0") +
             answers("F0", "77*12 88*8 0A 0B 01010000 0C 0D 0E 99"));
  EXPECT_EQ(read_parameters(), QOR_OK);
  EXPECT_EQ(copy(lead) + copy(eight) + copy(small), bytes("77*12 88*8 0A 0B 0C 0D 0E"));
  EXPECT_EQ(value, 257U);

  script.add(flash_check + answers("F1"));
  EXPECT_EQ(read_parameters(), QOR_READING_ERROR);
  EXPECT_TRUE(rig.bridge.open);

  script.boots_left = 0;
  EXPECT_EQ(read_parameters(), QOR_COMMUNICATION_BREAK);
  EXPECT_FALSE(rig.bridge.open);
}

}  // namespace
}  // namespace qor::test
