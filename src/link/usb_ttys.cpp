#include "link/usb_ttys.hpp"

#include <algorithm>

#include "base/file.hpp"
#include "base/settings.hpp"
#include "base/text.hpp"

namespace qor {
namespace {

constexpr const char* kDevices = "/sys/bus/usb/devices/";

// Sorted, so that the same reader is found first each time. Empty when the folder cannot be read.
std::vector<std::string> names_in(const std::string& folder, std::string_view prefix = "") {
  std::vector<std::string> names;
  const Folder listing = open_folder(folder);
  while (const dirent* const entry = listing ? readdir(listing.get()) : nullptr) {
    const std::string_view name = entry->d_name;
    if (name.starts_with(prefix) && !name.starts_with('.')) names.emplace_back(name);
  }
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> ttys_of(const std::string& interface, std::string_view vendor_id) {
  if (vendor_id == kFtdiVendorId) return names_in(interface, "ttyUSB");
  if (vendor_id == settings::native_vendor_id) return names_in(interface + "/tty");
  return {};
}

}  // namespace

std::vector<UsbTty> find_usb_ttys(std::string_view vendor_id) {
  std::vector<UsbTty> found;
  for (const std::string& entry : names_in(kDevices)) {
    if (!contains(entry, ":1.0")) continue;  // the first interface of each device
    // "usb:v0403p6001...": the vendor id, and not the product id or anything after it.
    const auto modalias = read_file(kDevices + entry + "/modalias", 4096);
    if (!modalias || !as_text(*modalias).starts_with("usb:v" + std::string{vendor_id})) continue;
    const auto ttys = ttys_of(kDevices + entry, vendor_id);
    if (!ttys.empty()) found.push_back({entry, "/dev/" + ttys.front()});
  }
  return found;
}

}  // namespace qor
