// Finds, through sysfs, the ttys that the kernel has made for USB devices.
#pragma once

#include <string>
#include <vector>

namespace qor {

inline constexpr std::string_view kFtdiVendorId = "0403";

struct UsbTty {
  std::string entry;  // below /sys/bus/usb/devices/
  std::string path;
};

// Knows where to look for FTDI bridges and for the readers' native vendor id only.
std::vector<UsbTty> find_usb_ttys(std::string_view vendor_id);

}  // namespace qor
