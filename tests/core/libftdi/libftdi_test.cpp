// What the other tests take on trust from the stand-in: that we use the real libftdi1 rightly.
#include <gtest/gtest.h>

#include <qor/lowlevel/ftdi.h>
#include <qor/lowlevel/port.h>
#include <qor/qor.h>

#include "support/firmware.hpp"
#include "support/server.hpp"
#include "usb_chip.hpp"

namespace qor::test {
namespace {

// Gives each test a handle and a chip of its own. TearDown() destroys the handle while the chip is
// still alive, so open_handles then shows whether the library closed what it opened.
class Libftdi : public ::testing::Test {
 protected:
  void TearDown() override {
    Qor_Hnd_Destroy(handle);
    EXPECT_EQ(chip.open_handles, 0);
  }

  QOR_STATUS open(uint32_t speed_class, const char* words = nullptr) {
    return ReaderOpenExHnd(handle, speed_class, "FT000001", QOR_PORT_FTDI, words);
  }

  // Must come before chip, whose constructor connects to it.
  Firmware firmware;
  UsbChip chip{firmware};
  QOR_HANDLE* handle = Qor_Hnd_Create();
};

TEST_F(Libftdi, TheChipIsSetUpAndItsEepromGivesThePolarity) {
  ASSERT_EQ(open(QOR_SPEED_1M), QOR_OK);
  EXPECT_EQ(chip.last_value[kSetSpeed], 3);  // divides 3 MHz
  EXPECT_EQ(chip.last_value[kSetLine], 8);   // 8N1
  EXPECT_EQ(chip.last_value[kSetLatency], 2);
  // RTS goes low, then high, where it lets the reader run. The exchange empties the record, so the
  // next open is judged by its own levels alone.
  EXPECT_EQ(std::exchange(chip.rts_levels, {}), (std::vector{false, true}));

  chip.eeprom[kInversions] = kRtsInverted;
  ASSERT_EQ(open(QOR_SPEED_250K), QOR_OK);
  // 3 MHz / 12 = 250 kHz.
  EXPECT_EQ(chip.last_value[kSetSpeed], 12);
  EXPECT_EQ(chip.rts_levels, (std::vector{true, false}));
}

TEST_F(Libftdi, AReadSpansPacketsAndWaitsForNothingThatItDoesNotNeed) {
  ASSERT_EQ(open(QOR_SPEED_1M, kNoReset), QOR_OK);
  chip.empty_reads = 0;
  // Fills five packets, as 255 = 4 * 62 + 7. The two reads take 200 bytes and leave 55 for
  // PortPurge() to drop.
  firmware.send(counting(255));
  Data received(200);
  EXPECT_EQ(PortRead(handle, received.data(), 7), QOR_OK);
  EXPECT_EQ(PortRead(handle, received.data() + 7, 193), QOR_OK);
  EXPECT_EQ(received, counting(200));
  EXPECT_EQ(chip.empty_reads, 0);

  uint32_t waiting = 0;
  EXPECT_EQ(PortPurge(handle), QOR_OK);
  EXPECT_EQ(PortGetAvailable(handle, &waiting), QOR_OK);
  EXPECT_EQ(waiting, 0U);
}

TEST_F(Libftdi, ABlankEepromInvertsNothingAndPrintsNothing) {
  // With 0xFF everywhere, the inversions byte has the RTS bit set too, yet the chip is to be taken
  // as not inverted, as set_rts() takes it.
  chip.eeprom.assign(256, 0xFF);
  ::testing::internal::CaptureStderr();
  for (const int release : {0x0400, 0x0600, 0x1000}) {  // FT232B, FT232R, FT230X
    chip.release = static_cast<uint16_t>(release);
    EXPECT_EQ(open(QOR_SPEED_1M), QOR_OK) << release;
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The listing opens another port to read its EEPROM, and closes it again before going on.
TEST_F(Libftdi, AnotherPortsWiringIsReadAndThePortLeftFree) {
  chip.product = "FT232R USB UART";
  chip.eeprom[kInversions] = kRtsInverted;
  uint8_t reader_count = 0, port_count = 0;
  QOR_FTDI_DEVICE *readers = nullptr, *ports = nullptr;
  ASSERT_EQ(ftdi_multiReader_getQorDevices(&reader_count, &readers, &port_count, &ports), 0U);
  ASSERT_EQ(std::tuple(reader_count, port_count), std::tuple(0, 1));
  EXPECT_TRUE(ports->rts_known && ports->rts_inverted);
  EXPECT_EQ(chip.open_handles, 0);
  VXFree(ports);
  EXPECT_EQ(ReaderOpenExHnd(handle, QOR_SPEED_115K, "FT000001", QOR_PORT_FTDI, kNoReset), QOR_OK);
  EXPECT_STREQ(handle->port_name, "FT000001");
}

TEST_F(Libftdi, TheKernelsDriverIsNotDetached) {
  chip.kernel_driver_bound = true;
  EXPECT_EQ(open(QOR_SPEED_1M), QOR_READER_OPENING_ERROR);
  // libusb_detach_kernel_driver() would have cleared the flag. While it is set, claiming the
  // interface fails as busy.
  EXPECT_TRUE(chip.kernel_driver_bound);
}

}  // namespace
}  // namespace qor::test
