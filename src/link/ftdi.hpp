// FTDI bridges, driven directly over USB through libftdi1. The calls and status numbers are those
// that the C API promises (FTDI's D2XX), so the Results here hold driver statuses, not QOR_ ones.
// Nothing starts before the first call, and a device that the kernel's driver holds is left to it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.hpp"
#include "base/clock.hpp"
#include "base/result.hpp"

namespace qor::ftdi {

enum DriverStatus : uint32_t {
  kInvalidHandle = 1,
  kDeviceNotFound = 2,
  kDeviceNotOpened = 3,
  kIoError = 4,
  kInsufficientResources = 5,
  kInvalidBaudRate = 7,
  kEepromReadFailed = 11,
};

// A number that is never used twice, not an address: a stale one is refused, never followed.
using Handle = void*;

struct DeviceInfo {
  std::string serial;
  std::string description;
  bool readable = false;               // false when the device would not tell its texts
  std::optional<bool> rts_inverted{};  // where asked for and the EEPROM could be read
};

// `read_rts` picks the devices whose EEPROM is read too, in the same look at the bus.
Result<std::vector<DeviceInfo>> list_devices(
    const std::function<bool(const DeviceInfo&)>& read_rts = nullptr);

// A bridge that has been opened, with its place and its texts in the look at the bus that found it.
struct Opened {
  Handle handle;
  size_t index;
  DeviceInfo device;
};

// Each looks at the bus once and opens the device that it found there, so that a bridge that comes
// or goes meanwhile cannot put its neighbour in the wanted one's place.
Result<Opened> open_index(size_t index);
Result<Opened> open_serial(std::string_view serial);
bool is_open(Handle handle);
Status close(Handle handle);

// Leaves bit-bang modes, purges, and sets the speed, 8N1 without flow control, the time-outs and a
// latency of 2 ms.
Status configure(Handle handle, uint32_t bits_per_second, Milliseconds read_timeout);
Status set_speed(Handle handle, uint32_t bits_per_second);
Status set_read_timeout(Handle handle, Milliseconds timeout);
Result<Milliseconds> read_timeout(Handle handle);
Status set_rts(Handle handle, bool asserted);
Status purge(Handle handle);
// Drops only what has come in, and leaves what is still on its way out.
Status purge_input(Handle handle);

// Both give the number of bytes moved. When time runs out, a read is short and a write fails.
Result<size_t> read(Handle handle, ByteSpan buffer);
Result<size_t> write(Handle handle, ByteView bytes);
Result<uint32_t> available(Handle handle);

// Whether the EEPROM inverts RTS. Only the R and the X series can.
Result<bool> rts_inverted(Handle handle);

struct LineErrors {
  bool line_break;
  bool framing;
};
Result<LineErrors> take_line_errors(Handle handle);

struct Version {
  uint8_t major;
  uint8_t minor;
  uint8_t build;
};
Result<Version> driver_version(Handle handle);

}  // namespace qor::ftdi
