/*
 * Drives the library's FTDI calls for opening, listing, resetting and raw transfer against Bridge
 * objects with a Firmware or Script behind them. A test sets the state of a bridge, calls the
 * library, and then checks what bridge and firmware recorded, such as RTS levels, commands and
 * whether the bridge is still open. Where the bus has to change in the middle of a call,
 * BetweenScans plugs or unplugs a bridge just before a chosen scan.
 */
#include <list>
#include <optional>

#include <qor/lowlevel/ftdi.h>
#include <qor/lowlevel/open_steps.h>
#include <qor/lowlevel/reset.h>
#include <qor/qor.h>

#include "support/bridge.hpp"
#include "support/fixtures.hpp"

namespace qor::test {
namespace {

class Ftdi : public ::testing::Test {
 protected:
  void SetUp() override { skip_pauses(true); }
  void TearDown() override {
    // The handle goes first, while the bridge still exists and pauses are still skipped.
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

// The first two rows pass a polarity keyword, yet the levels are those that the EEPROM calls for:
// low, high for a normal chip and high, low for an inverted one. The open sends the firmware one
// command, except with UNIT_OPEN_RESET_ONLY.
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
  // Class 0 leaves the speed to be found, and 3 is the class of this device's 250'000 baud.
  EXPECT_EQ(handle->open_speed_class, 3);
  EXPECT_EQ(open(3, "FTQR0002"), QOR_OK);  // a bridge's number, though it has a reader prefix
  // The bridge is there, but class 2 is not the speed of its reader.
  EXPECT_EQ(open(2, "FTQR0002"), QOR_TIMEOUT_ERR);
  EXPECT_EQ(open(0, "QS000003"), QOR_READER_OPENING_ERROR);
  // The failed opens have also closed what the successful one before them had opened.
  EXPECT_FALSE(other.open || bridge.open);
}

// Bridges FTS000 to FTS003 behind FT000001, each with a reader of its own type. The second one
// comes or goes just before a given look at the bus.
class ChangingBus {
 public:
  // If appears is true, the second bridge starts unplugged and is plugged in later; if false, the
  // other way round.
  explicit ChangingBus(bool appears) : appears_{appears} {
    for (uint32_t i = 0; i < std::size(readers); ++i) {
      // The top byte tells the readers apart: reader 0 has 0xD1150021 and reader 3 has 0xD4150021.
      readers[i].reader_type = 0xD1150021 + (i << 24);
      bridges_.emplace_back(readers[i], "FTS00" + std::to_string(i));
    }
    coming().unplugged = appears;
  }

  // Counts the looks from now, from 1.
  void change_before(int scan) {
    // The callback keeps this, so the bus must stay where it is while the watch lives.
    watch_.emplace([this, scan](int n) {
      if (n == scan) coming().unplugged = !appears_;
    });
  }

  // The serial numbers of the bridges that are open.
  std::string open_ones() const {
    // Joins the numbers, so a second open bridge shows up, as in FTS001FTS003.
    std::string open;
    for (const Bridge& bridge : bridges_) open += bridge.open ? bridge.serial : "";
    return open;
  }

  // Declared before bridges_, which are built on the readers, and those before watch_, whose
  // callback uses them. Destruction runs the other way, from the watch back to the readers.
  Firmware readers[4];

 private:
  Bridge& coming() { return *std::next(bridges_.begin()); }

  bool appears_;
  std::list<Bridge> bridges_;
  std::optional<BetweenScans> watch_;
};

// An open by serial number, and the reader list's open by index, reach the bridge that was asked
// for and name the one that they reached, whatever comes or goes meanwhile.
TEST_F(Ftdi, ABridgeIsReachedByItsSerialNumberWhileAnotherComesOrGoes) {
  // Two ways to open, two directions of change and four scans make 16 runs, each with a fresh bus.
  for (const bool by_list : {false, true}) {
    for (const bool appears : {true, false}) {
      for (int scan = 1; scan <= 4; ++scan) {
        SCOPED_TRACE(::testing::Message() << (by_list ? "list, " : "") << (appears ? "in" : "out")
                                          << " before scan " << scan);
        ChangingBus bus{appears};
        QOR_HANDLE* opened = handle;
        if (by_list) {
          ASSERT_EQ(ReaderList_Add(&opened, 1, "FTS003", QOR_PORT_FTDI, nullptr), QOR_OK);
          // ReaderList_Add() leaves the reader open, so it is closed first. The watch is set only
          // then, and counts the scans of the open by index alone.
          ASSERT_EQ(ReaderCloseM(opened), QOR_OK);
          bus.change_before(scan);
          ASSERT_EQ(ReaderList_OpenByIndex(0, &opened), QOR_OK);
        } else {
          bus.change_before(scan);
          ASSERT_EQ(open(1, "FTS003"), QOR_OK);
        }
        uint32_t type = 0;
        EXPECT_EQ(GetReaderTypeM(opened, &type), QOR_OK);
        EXPECT_EQ(type, bus.readers[3].reader_type);
        EXPECT_STREQ(opened->port_name, "FTS003");
        EXPECT_EQ(bus.open_ones(), "FTS003");
        // The list's handle goes with the list. The fixture's is only closed, as TearDown()
        // destroys it.
        EXPECT_EQ(by_list ? ReaderList_Destroy(&opened) : ReaderCloseM(opened), QOR_OK);
      }
    }
  }
}

TEST_F(Ftdi, LeavesABridgeToTheKernelsDriver) {
  bridge.kernel_driver_bound = true;
  EXPECT_EQ(open(1, "FT000001"), QOR_READER_OPENING_ERROR);
  EXPECT_TRUE(bridge.kernel_driver_bound);
}

// A finish of 0 is content with 03 alone, which times out with 1. A stray 00 or FF may come first
// and the leading 03 may be missing, but a BB by itself or after unknown bytes is not enough.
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
  // Still the two levels of ReaderResetWaitHnd(): after RTS_DISCONNECTED, neither reset moved the
  // line.
  EXPECT_EQ(bridge.rts_levels.size(), 2U);

  handle->netro_reader = 1;
  // With netro_reader set, the reset goes out as command 0xF9, while the soft restart is 0x30. The
  // firmware's refusal comes back as the status.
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

  // The device still talks at 38'400, so this open fails and has to close the bridge again. At
  // 115'200 the same call succeeds.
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
  // Four bridges are on the bus, the fixture's own among them. That one and the netro one count as
  // readers, the UART and the cable as ports.
  ASSERT_EQ(std::tuple(reader_count, port_count), std::tuple(2, 2));
  EXPECT_TRUE(!readers->networked && readers->next->networked && !readers->next->next);
  EXPECT_TRUE(!ports->rts_inverted && ports->next->rts_inverted && !inverted.open);
  EXPECT_EQ(ReaderOpenHnd_FtdiQor(handle, reader_count, readers), QOR_OK);
  VXFree(readers);
  VXFree(ports);

  // This call counts the networked reader among the ports, so 2 and 2 become 1 and 3.
  ftdi_getQorDevices(&reader_count, nullptr, &port_count);
  EXPECT_EQ(std::tuple(reader_count, port_count), std::tuple(1, 3));
}

// The wiring listed for a port is read from its own EEPROM, whatever comes or goes meanwhile.
TEST_F(Ftdi, APortsListedWiringIsItsOwnWhileAnotherComesOrGoes) {
  Script none[3];
  for (const bool appears : {true, false}) {
    for (int scan = 1; scan <= 4; ++scan) {
      SCOPED_TRACE(::testing::Message() << (appears ? "in" : "out") << " before scan " << scan);
      const Bridge plain{none[0], "A", "Cable"};
      Bridge coming{none[1], "B", "Cable"}, inverted{none[2], "C", "Cable"};
      inverted.rts_inverted = true;
      coming.unplugged = appears;
      // Declared after the bridges, so that it is gone before the one that its callback changes.
      const BetweenScans watch{[&](int n) {
        if (n == scan) coming.unplugged = !appears;
      }};
      uint8_t reader_count = 0, port_count = 0;
      QOR_FTDI_DEVICE *readers = nullptr, *ports = nullptr;
      ASSERT_EQ(ftdi_multiReader_getQorDevices(&reader_count, &readers, &port_count, &ports), 0U);
      std::string wiring;
      for (const QOR_FTDI_DEVICE* port = ports; port; port = port->next) {
        ASSERT_TRUE(port->rts_known) << port->serial;
        if (port->rts_inverted) wiring += port->serial;
      }
      // B may or may not be listed, so the wiring is checked and not a count. Reading a
      // neighbour's EEPROM would add A or B, or lose C.
      EXPECT_EQ(wiring, "C");
      EXPECT_FALSE(plain.open || coming.open || inverted.open);
      VXFree(readers);
      VXFree(ports);
    }
  }
}

TEST_F(Ftdi, ABridgeByItself) {
  void* raw = nullptr;
  ASSERT_EQ(ftdi_open(9600, 100, &raw), 0U);
  // Here raw already holds an open bridge, and opening through it again must work too.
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
  // A frame error is reported once; asking again gives 0.
  EXPECT_EQ(frame_error_detected(handle), 1);
  EXPECT_EQ(frame_error_detected(handle), 0);
}

}  // namespace
}  // namespace qor::test
