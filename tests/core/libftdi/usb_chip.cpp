/*
 * Answers libusb calls from a single UsbChip, reached through the pointer chip, which its
 * constructor sets and its destructor clears, so one must be alive while the bus is in use. Bulk
 * writes go straight to the Device, and what the Device sends is queued in to_host until a bulk
 * read cuts it into packets. Control transfers leave their values in last_value and also carry
 * resets, RTS changes and EEPROM reads.
 */
#include "usb_chip.hpp"

#include <algorithm>
#include <cstdio>

#pragma GCC visibility push(default)  // or libftdi1 would not find these definitions
#include <libusb.h>
#pragma GCC visibility pop

using namespace qor::test;

namespace {

constexpr int kPacketSize = 64;
constexpr uint8_t kProductText = 2, kSerialText = 3;
constexpr uint8_t kReset = 0, kSetModemLines = 1, kReadEeprom = 0x90;

UsbChip* chip;

// Makes a non-null pointer for libusb's opaque types. It is the address of chip under another type
// and must never be dereferenced.
template <class Opaque>
Opaque* token() {
  return reinterpret_cast<Opaque*>(&chip);
}

// The reader runs while RTS is high, or low if the EEPROM byte is kRtsInverted. Reaching that
// level from the other one restarts it, so false, true resets a normal chip once. A first level
// resets nothing, having none before it.
void set_rts(bool level) {
  const bool running = (chip->eeprom[kInversions] == kRtsInverted) != level;
  const bool changed = !chip->rts_levels.empty() && chip->rts_levels.back() != level;
  chip->rts_levels.push_back(level);
  if (running && changed) chip->device.reset();
}

// Each packet starts with two status bytes, and a short one ends the transfer.
int read_packets(uint8_t* buffer, int size) {
  if (chip->to_host.empty()) ++chip->empty_reads;
  int done = 0;
  // Stops after a packet with fewer than 62 data bytes, or when no whole packet fits. Given room,
  // 130 queued bytes go out as 62, 62 and 6, and 136 is returned; after exactly 62 an empty packet
  // follows.
  for (int count = kPacketSize - 2; count == kPacketSize - 2 && done + kPacketSize <= size;) {
    count = std::min(count, static_cast<int>(chip->to_host.size()));
    buffer[done++] = 0x01;
    buffer[done++] = 0x60;
    std::copy_n(chip->to_host.begin(), count, buffer + done);
    chip->to_host.erase(chip->to_host.begin(), chip->to_host.begin() + count);
    done += count;
  }
  return done;
}

}  // namespace

UsbChip::UsbChip(Device& its_device) : device(its_device) {
  chip = this;
  device.connect(
      [this](DataView data) { to_host.insert(to_host.end(), data.begin(), data.end()); });
}

UsbChip::~UsbChip() {
  // The device may outlive the chip, and its callback writes into to_host.
  device.connect(nullptr);
  chip = nullptr;
}

int libusb_init(libusb_context** context) {
  *context = token<libusb_context>();
  return 0;
}

ssize_t libusb_get_device_list(libusb_context*, libusb_device*** list) {
  static libusb_device* devices[] = {token<libusb_device>(), nullptr};
  *list = devices;
  return 1;
}

int libusb_get_device_descriptor(libusb_device*, libusb_device_descriptor* descriptor) {
  *descriptor = {.idVendor = 0x0403,
                 .idProduct = 0x6001,
                 .bcdDevice = chip->release,
                 .iProduct = kProductText,
                 .iSerialNumber = kSerialText,
                 .bNumConfigurations = 1};
  return 0;
}

int libusb_get_config_descriptor(libusb_device*, uint8_t, libusb_config_descriptor** config) {
  static libusb_config_descriptor only{.bConfigurationValue = 1};
  *config = &only;
  return 0;
}

int libusb_get_configuration(libusb_device_handle*, int* value) {
  *value = 1;
  return 0;
}

int libusb_get_string_descriptor_ascii(libusb_device_handle*, uint8_t index, uint8_t* text,
                                       int size) {
  return std::snprintf(reinterpret_cast<char*>(text), size, "%s",
                       index == kSerialText ? "FT000001" : chip->product.c_str());
}

int libusb_open(libusb_device*, libusb_device_handle** handle) {
  ++chip->open_handles;
  *handle = token<libusb_device_handle>();
  return 0;
}

void libusb_close(libusb_device_handle*) { --chip->open_handles; }

int libusb_detach_kernel_driver(libusb_device_handle*, int) {
  chip->kernel_driver_bound = false;
  return 0;
}

int libusb_claim_interface(libusb_device_handle*, int) {
  return chip->kernel_driver_bound ? LIBUSB_ERROR_BUSY : 0;
}

int libusb_control_transfer(libusb_device_handle*, uint8_t, uint8_t request, uint16_t value,
                            uint16_t index, uint8_t* data, uint16_t size, unsigned) {
  chip->last_value[request] = value;
  // Clears on any value of the request, so libftdi1's purges empty the queue too.
  if (request == kReset) chip->to_host.clear();
  // 0x0200 says that the RTS bit counts: 0x0202 raises the line, 0x0200 lowers it, and a value
  // without that bit leaves it alone.
  if (request == kSetModemLines && (value & 0x0200) != 0) set_rts((value & 0x02) != 0);
  // The index counts 16-bit words: word 5 starts at byte 10 and so holds the inversions byte,
  // 0x0B.
  if (request == kReadEeprom) std::copy_n(&chip->eeprom.at(index * size_t{2}), size, data);
  return size;
}

int libusb_bulk_transfer(libusb_device_handle*, uint8_t endpoint, uint8_t* data, int size,
                         int* moved, unsigned) {
  if ((endpoint & LIBUSB_ENDPOINT_IN) != 0) {
    *moved = read_packets(data, size);
  } else {
    chip->device.receive({data, static_cast<size_t>(size)});
    *moved = size;
  }
  return 0;
}

int libusb_release_interface(libusb_device_handle*, int) { return 0; }
libusb_device* libusb_ref_device(libusb_device* device) { return device; }
void libusb_unref_device(libusb_device*) {}
void libusb_free_device_list(libusb_device**, int) {}
void libusb_free_config_descriptor(libusb_config_descriptor*) {}
void libusb_exit(libusb_context*) {}
