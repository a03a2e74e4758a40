// An FTDI chip as it looks on the USB. usb_chip.cpp takes the place of libusb beneath libftdi1.
#pragma once

#include <map>
#include <string>

#include "support/device.hpp"

namespace qor::test {

// The vendor requests that the tests look at.
enum UsbRequest { kSetSpeed = 3, kSetLine = 4, kSetLatency = 9 };

// The EEPROM byte that lists the inverted lines, and the bit of RTS.
inline constexpr std::size_t kInversions = 0x0B;
inline constexpr std::uint8_t kRtsInverted = 0x04;

struct UsbChip {
  // An FT232R, the only device on the bus while it lives.
  explicit UsbChip(Device& its_device);
  UsbChip(const UsbChip&) = delete;
  UsbChip& operator=(const UsbChip&) = delete;
  ~UsbChip();

  Device& device;
  std::uint16_t release = 0x0600;  // bcdDevice, which tells the kind of chip
  std::string product = "Qor reader";
  Data eeprom = Data(256, 0);
  bool kernel_driver_bound = false;

  // What the host has done:
  int open_handles = 0;
  int empty_reads = 0;  // each costs a real chip one latency period
  std::map<int, std::uint16_t> last_value;
  std::vector<bool> rts_levels;

  Data to_host;
};

}  // namespace qor::test
