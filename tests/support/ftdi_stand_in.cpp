// The calls of libftdi1 that the library makes, answered from the Bridges that exist.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include <ftdi.h>

#include "base/clock.hpp"
#include "support/bridge.hpp"

using qor::test::BetweenScans;
using qor::test::Bridge;

namespace {

std::vector<Bridge*> bus;
std::function<void(int)> before_scan;
int scans = 0;

// A context outlives the bridge that it opened when a test leaves a reader open.
Bridge* bridge_of(const ftdi_context* context) {
  auto* bridge = reinterpret_cast<Bridge*>(context->usb_dev);
  return std::count(bus.begin(), bus.end(), bridge) != 0 ? bridge : nullptr;
}

template <class Action>
int transfer(const ftdi_context* context, Action action) {
  Bridge* bridge = bridge_of(context);
  if (!bridge) return -1;
  const auto held = bridge->device.lock();
  return bridge->unplugged ? -1 : action(*bridge);
}

int control(const ftdi_context* context) {
  return transfer(context, [](Bridge&) { return 0; });
}

bool speeds_match(const Bridge& bridge) {
  return bridge.device_speed == 0 || bridge.device_speed == bridge.speed;
}

}  // namespace

Bridge::Bridge(Device& its_device, std::string its_serial, std::string its_description)
    : device(its_device), serial(std::move(its_serial)), description(std::move(its_description)) {
  bus.push_back(this);
  device.connect([this](DataView data) {
    if (speeds_match(*this)) to_host.insert(to_host.end(), data.begin(), data.end());
  });
}

Bridge::~Bridge() {
  device.connect(nullptr);
  std::erase(bus, this);
}

BetweenScans::BetweenScans(std::function<void(int)> before) {
  before_scan = std::move(before);
  scans = 0;
}

BetweenScans::~BetweenScans() { before_scan = nullptr; }

ftdi_context* ftdi_new() {
  auto* context = new ftdi_context{};
  context->module_detach_mode = AUTO_DETACH_SIO_MODULE;
  return context;
}

void ftdi_free(ftdi_context* context) {
  ftdi_usb_close(context);
  delete context;
}

int ftdi_usb_find_all(ftdi_context*, ftdi_device_list** list, int, int) {
  if (before_scan) before_scan(++scans);
  int count = 0;
  *list = nullptr;
  for (Bridge* bridge : bus) {
    if (bridge->unplugged) continue;
    *list = new ftdi_device_list{nullptr, reinterpret_cast<libusb_device*>(bridge)};
    list = &(*list)->next;
    ++count;
  }
  return count;
}

void ftdi_list_free(ftdi_device_list** list) {
  while (*list) delete std::exchange(*list, (*list)->next);
}

int ftdi_usb_get_strings(ftdi_context*, libusb_device* device, char*, int, char* description,
                         int description_size, char* serial, int serial_size) {
  const auto* bridge = reinterpret_cast<Bridge*>(device);
  if (bridge->unplugged) return -4;  // gone since the listing
  std::snprintf(description, description_size, "%s", bridge->description.c_str());
  std::snprintf(serial, serial_size, "%s", bridge->serial.c_str());
  return 0;
}

int ftdi_usb_open_dev(ftdi_context* context, libusb_device* device) {
  auto* bridge = reinterpret_cast<Bridge*>(device);
  if (context->module_detach_mode != DONT_DETACH_SIO_MODULE) bridge->kernel_driver_bound = false;
  if (bridge->unplugged) return -4;
  if (bridge->open || bridge->kernel_driver_bound) return -5;
  bridge->open = true;
  context->type = TYPE_R;
  context->usb_dev = reinterpret_cast<libusb_device_handle*>(bridge);
  return 0;
}

int ftdi_usb_close(ftdi_context* context) {
  if (Bridge* bridge = bridge_of(context)) bridge->open = false;
  context->usb_dev = nullptr;
  return 0;
}

int ftdi_set_bitmode(ftdi_context* context, unsigned char, unsigned char) {
  return control(context);
}

int ftdi_set_line_property(ftdi_context* context, ftdi_bits_type, ftdi_stopbits_type,
                           ftdi_parity_type) {
  return control(context);
}

int ftdi_setflowctrl(ftdi_context* context, int) { return control(context); }

int ftdi_set_baudrate(ftdi_context* context, int speed) {
  return transfer(context, [&](Bridge& bridge) { return (bridge.speed = speed) > 0 ? 0 : -1; });
}

int ftdi_set_latency_timer(ftdi_context* context, unsigned char latency) {
  return transfer(context, [&](Bridge& bridge) { return (bridge.latency_ms = latency) ? 0 : -1; });
}

int ftdi_setrts(ftdi_context* context, int level) {
  return transfer(context, [&](Bridge& bridge) {
    const bool running = !bridge.rts_inverted;
    const bool was_held = !bridge.rts_levels.empty() && bridge.rts_levels.back() != running;
    bridge.rts_levels.push_back(level != 0);
    if (was_held && bridge.rts_levels.back() == running) bridge.device.reset();
    return 0;
  });
}

int ftdi_tcioflush(ftdi_context* context) {
  return transfer(context, [](Bridge& bridge) {
    bridge.to_host.clear();
    bridge.to_device.clear();
    return 0;
  });
}

int ftdi_tciflush(ftdi_context* context) {
  return transfer(context, [](Bridge& bridge) {
    bridge.to_host.clear();
    return 0;
  });
}

int ftdi_read_data(ftdi_context* context, unsigned char* buffer, int size) {
  int latency_ms = 0;
  const int count = transfer(context, [&](Bridge& bridge) {
    const qor::test::Data written = std::exchange(bridge.to_device, {});
    if (!written.empty() && speeds_match(bridge)) bridge.device.receive(written);
    if (bridge.to_host.empty() && bridge.on_idle) bridge.on_idle();
    const auto taken = std::min<std::ptrdiff_t>(size, std::ssize(bridge.to_host));
    std::copy_n(bridge.to_host.begin(), taken, buffer);
    bridge.to_host.erase(bridge.to_host.begin(), bridge.to_host.begin() + taken);
    latency_ms = bridge.latency_ms;
    return static_cast<int>(taken);
  });
  if (count == 0) qor::pause(qor::Milliseconds{latency_ms});
  return count;
}

int ftdi_write_data(ftdi_context* context, const unsigned char* data, int size) {
  return transfer(context, [&](Bridge& bridge) {
    if (bridge.writes_before_failure >= 0 && bridge.writes_before_failure-- == 0) return -1;
    const qor::test::DataView written{data, static_cast<std::size_t>(size)};
    if (bridge.slow_line) {
      bridge.to_device.insert(bridge.to_device.end(), written.begin(), written.end());
    } else if (speeds_match(bridge)) {
      bridge.device.receive(written);
    }
    return size;
  });
}

int ftdi_read_eeprom_location(ftdi_context* context, int, unsigned short* word) {
  return transfer(context, [&](Bridge& bridge) {
    *word = bridge.rts_inverted ? (INVERT_DTR | INVERT_RTS) << 8 : INVERT_DTR << 8;
    return 0;
  });
}

int ftdi_poll_modem_status(ftdi_context* context, unsigned short* status) {
  return transfer(context, [&](Bridge& bridge) {
    *status = std::exchange(bridge.modem_status, 0);
    return 0;
  });
}

ftdi_version_info ftdi_get_library_version() { return {1, 4, 0x24, "1.4", ""}; }
