#include <qor/lowlevel/ftdi.h>
#include <qor/lowlevel/open_steps.h>
#include <qor/lowlevel/reset.h>
#include <qor/qor.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

class Ftdi : public ::testing::Test {
 protected:
  void SetUp() override { skip_pauses(true); }
  void TearDown() override {
    Qor_Hnd_Destroy(handle);
    skip_pauses(false);
  }

  QOR_STATUS open(uint32_t speed_class, const char* name, const char* words = nullptr) {
    return ReaderOpenExHnd(handle, speed_class, name, QOR_PORT_FTDI, words);
  }

  Firmware firmware;
  Bridge bridge{firmware};
  QOR_HANDLE* handle = Qor_Hnd_Create();
};

TEST_F(Ftdi, TheEepromDecidesTheResetPolarityAndThePolicyWhatIsAsked) {
  const struct {
    bool inverted;
    const char* words;
    std::vector<bool> levels;
    size_t commands;
  } cases[] = {
      {false, "READER_ACTIVE_ON_RTS_LOW", {false, true}, 1},
      {true, "READER_ACTIVE_ON_RTS_HIGH", {true, false}, 1},
      {false, "UNIT_OPEN_RESET_DISABLE", {}, 1},
      {false, "UNIT_OPEN_RESET_ONLY", {false, true}, 0},
  };
  for (const auto& row : cases) {
    bridge.rts_inverted = row.inverted;
    bridge.rts_levels.clear();
    firmware.calls.clear();
    ASSERT_EQ(open(1, "FT000001", row.words), QOR_OK) << row.words;
    EXPECT_EQ(bridge.rts_levels, row.levels) << row.words;
    EXPECT_EQ(firmware.calls.size(), row.commands) << row.words;
  }
  EXPECT_EQ(bridge.latency_ms, 2);
  EXPECT_EQ(ReaderCloseM(handle), QOR_OK);
  EXPECT_EQ(ReaderCloseM(handle), QOR_READER_PORT_NOT_OPENED);
}

TEST_F(Ftdi, FindsAReaderByItsOwnSerialNumberAtItsSpeed) {
  Firmware second;
  second.serial_text = "QS000002";
  Bridge other{second, "FTQR0002"};
  other.device_speed = 250'000;
  ASSERT_EQ(open(0, "QS000002"), QOR_OK);
  EXPECT_TRUE(other.open && !bridge.open);
  EXPECT_EQ(handle->open_speed_class, 3);
  EXPECT_EQ(open(3, "FTQR0002"), QOR_OK);  // a bridge's number, though it has a reader prefix
  EXPECT_EQ(open(2, "FTQR0002"), QOR_TIMEOUT_ERR);
  EXPECT_EQ(open(0, "QS000003"), QOR_READER_OPENING_ERROR);
  EXPECT_FALSE(other.open || bridge.open);
}

TEST_F(Ftdi, LeavesABridgeToTheKernelsDriver) {
  bridge.kernel_driver_bound = true;
  EXPECT_EQ(open(1, "FT000001"), QOR_READER_OPENING_ERROR);
  EXPECT_TRUE(bridge.kernel_driver_bound);
}

TEST_F(Ftdi, TheBootWaitKnowsTheSequencesAndTheirStrayBytes) {
  bridge.attach(*handle);
  const std::tuple<const char*, int, QOR_STATUS> cases[] = {{"03 55 55 BB", 1, QOR_OK},
                                                            {"00 03 55 55", 1, QOR_OK},
                                                            {"FF 03 55 55 BB", 1, QOR_OK},
                                                            {"55 BB", 1, QOR_OK},
                                                            {"03", 0, QOR_OK},
                                                            {"03", 1, QOR_TIMEOUT_ERR},
                                                            {"BB", 0, QOR_TIMEOUT_ERR},
                                                            {"11 22 33 BB", 1, QOR_TIMEOUT_ERR}};
  for (const auto& [boot, finish, status] : cases) {
    firmware.send(bytes(boot));
    EXPECT_EQ(ReaderWaitForBootSeqHnd(handle, finish), status) << boot;
  }
}

TEST_F(Ftdi, ResetGoesByTheWayThatTheReaderHas) {
  bridge.attach(*handle);
  EXPECT_EQ(ReaderResetWaitHnd(handle), QOR_OK);
  EXPECT_STREQ(handle->serial_description, "QR123456");

  parse_open_arg(handle, "RTS_DISCONNECTED");
  EXPECT_EQ(ReaderResetM(handle), QOR_TIMEOUT_ERR);
  handle->br_custom = 3;  // the boot bytes would come at another speed
  handle->baudrate = 9600;
  EXPECT_EQ(ReaderResetM(handle), QOR_OK);
  EXPECT_EQ(bridge.rts_levels.size(), 2U);

  handle->netro_reader = 1;
  EXPECT_EQ(ReaderResetM(handle), QOR_COMMAND_NOT_SUPPORTED);
  EXPECT_EQ(firmware.calls.back().code, 0xF9);
  EXPECT_EQ(ReaderSoftRestartM(handle), QOR_COMMAND_NOT_SUPPORTED);
  EXPECT_EQ(firmware.calls.back().code, 0x30);
}

TEST_F(Ftdi, FirmwareToolsFindTheSpeedAndTheModel) {
  bridge.device_speed = 38'400;
  firmware.reader_type = 0xD1190222;
  ASSERT_EQ(Qor_find_first_FTDI_device(handle, 0), 0);
  EXPECT_EQ(std::tuple(handle->baudrate, handle->model_index), std::tuple(38'400U, 6));

  EXPECT_EQ(PortFtdiDefaultBaudRateOpen(handle, 2), QOR_COMMUNICATION_BREAK);
  EXPECT_FALSE(bridge.open);
  bridge.device_speed = 115'200;
  EXPECT_EQ(PortFtdiDefaultBaudRateOpen(handle, 2), QOR_OK);
}

TEST_F(Ftdi, BridgesAreSortedByTheirDescription) {
  Script none[3];
  const Bridge networked{none[0], "B", "USB Vyl netro"}, plain{none[1], "C", "FT232R USB UART"};
  Bridge inverted{none[2], "D", "Cable"};
  inverted.rts_inverted = true;

  uint8_t reader_count = 0, port_count = 0;
  QOR_FTDI_DEVICE *readers = nullptr, *ports = nullptr;
  ASSERT_EQ(ftdi_multiReader_getQorDevices(&reader_count, &readers, &port_count, &ports), 0U);
  ASSERT_EQ(std::tuple(reader_count, port_count), std::tuple(2, 2));
  EXPECT_TRUE(!readers->networked && readers->next->networked && !readers->next->next);
  EXPECT_TRUE(!ports->rts_inverted && ports->next->rts_inverted && !inverted.open);
  EXPECT_EQ(ReaderOpenHnd_FtdiQor(handle, reader_count, readers), QOR_OK);
  VXFree(readers);
  VXFree(ports);

  ftdi_getQorDevices(&reader_count, nullptr, &port_count);
  EXPECT_EQ(std::tuple(reader_count, port_count), std::tuple(1, 3));
}

TEST_F(Ftdi, ABridgeByItself) {
  void* raw = nullptr;
  ASSERT_EQ(ftdi_open(9600, 100, &raw), 0U);
  ASSERT_EQ(ftdi_open(9600, 100, &raw), 0U);
  handle->ftHandle = raw;
  bridge.writes_before_failure = 0;
  EXPECT_EQ(ftdi_write(raw, bytes("55 2B AA 00 00 00 ck").data(), 7), 0);
  uint8_t answer[9];
  EXPECT_EQ(ftdi_read(raw, answer, 9), -2);

  char version[QOR_FTDI_VERSION_TEXT_SIZE];
  EXPECT_EQ(GetFtdiDriverVersionStrM(handle, version), QOR_OK);
  EXPECT_STREQ(version, "1.04.24");
  bridge.modem_status = 0x0800;
  EXPECT_EQ(frame_error_detected(handle), 1);
  EXPECT_EQ(frame_error_detected(handle), 0);
}

}  // namespace
}  // namespace qor::test
