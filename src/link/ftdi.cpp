#include "link/ftdi.hpp"

#include <map>
#include <memory>
#include <mutex>

#include <ftdi.h>

namespace qor::ftdi {
namespace {

constexpr int kWriteTimeoutMs = 1000;
constexpr uint8_t kLatencyMs = 2;
constexpr size_t kMaxFetch = 512;
constexpr size_t kMaxWaiting = 65'536;

// The EEPROM word whose high byte lists the inverted lines, in the R and the X series.
constexpr int kInversionWord = 5;
constexpr unsigned short kErasedWord = 0xFFFF;

using Context = std::unique_ptr<ftdi_context, decltype(&ftdi_free)>;

struct Device {
  // `waiting` has room for a fetch from the start and keeps its room, so that reading an
  // acknowledge allocates nothing while the reader waits for the block after it.
  explicit Device(Context its_context) : context(std::move(its_context)) {
    waiting.reserve(kMaxFetch);
  }

  Context context;
  Milliseconds read_timeout = 1000ms;
  Bytes waiting;  // fetched from the bridge, not yet read by the caller

  // libftdi1 returns with `wanted` bytes, or when the bridge says that it has no more. To say that
  // takes it a latency period, so asking for too much is slow.
  Status fetch(size_t wanted) {
    Secret<kMaxFetch> chunk;
    const int count =
        ftdi_read_data(context.get(), chunk.data(), static_cast<int>(std::min(wanted, kMaxFetch)));
    if (count < 0) return fail(kIoError);
    append(waiting, at_most(chunk, count));
    return {};
  }

  // In place, and wiped.
  void take(size_t count) {
    const auto rest = waiting.begin() + static_cast<std::ptrdiff_t>(count);
    std::copy(rest, waiting.end(), waiting.begin());
    wipe(waiting.data() + waiting.size() - count, count);
    waiting.resize(waiting.size() - count);
  }
};

struct OpenDevices {
  std::mutex mutex;
  std::map<Handle, std::shared_ptr<Device>> by_handle;
  uintptr_t last = 0;
};

// Never destroyed: a host may close its readers from a destructor of its own.
OpenDevices& open_devices() {
  static OpenDevices& all = *new OpenDevices;
  return all;
}

Result<std::shared_ptr<Device>> find(Handle handle) {
  const std::lock_guard lock{open_devices().mutex};
  const auto entry = open_devices().by_handle.find(handle);
  if (entry == open_devices().by_handle.end()) return fail(kInvalidHandle);
  return entry->second;
}

Status check(int result, DriverStatus failure = kIoError) {
  if (result < 0) return fail(failure);
  return {};
}

// Not through ftdi_eeprom_decode(), which prints, and follows the text offsets of a blank EEPROM.
Result<bool> read_rts_inversion(ftdi_context* context) {
  if (context->type != TYPE_R && context->type != TYPE_230X) return false;
  unsigned short word = 0;
  QOR_CHECK(check(ftdi_read_eeprom_location(context, kInversionWord, &word), kEepromReadFailed));
  if (word == kErasedWord) return fail(kEepromReadFailed);
  return (word >> 8 & INVERT_RTS) != 0;
}

// The bridges that are plugged in now, and the USB context that they belong to. Its indexes keep
// to these very devices, whatever is plugged in or out after the scan.
class Bus {
 public:
  Bus() = default;
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;
  ~Bus() { ftdi_list_free(&list_); }

  Status scan() {
    if (!context_) return fail(kInsufficientResources);
    context_->module_detach_mode = DONT_DETACH_SIO_MODULE;
    QOR_CHECK(check(ftdi_usb_find_all(context_.get(), &list_, 0, 0)));
    for (const auto* node = list_; node; node = node->next) devices_.push_back(node->dev);
    return {};
  }

  size_t size() const { return devices_.size(); }

  DeviceInfo describe(size_t index) {
    char description[64] = {};
    char serial[64] = {};
    // A bridge without a serial number fails at that text alone.
    constexpr int kNoSerialNumber = -9;
    const int result = ftdi_usb_get_strings(context_.get(), devices_[index], nullptr, 0,
                                            description, sizeof description, serial, sizeof serial);
    return {serial, description, result >= 0 || result == kNoSerialNumber};
  }

  Result<size_t> find(std::string_view serial) {
    for (size_t index = 0; index < size(); ++index) {
      const DeviceInfo device = describe(index);
      if (device.readable && device.serial == serial) return index;
    }
    return fail(kDeviceNotFound);
  }

  // Leaves the device closed again, and the scan usable.
  Result<bool> peek_rts_inversion(size_t index) {
    QOR_CHECK(check(ftdi_usb_open_dev(context_.get(), devices_[index]), kDeviceNotOpened));
    auto inverted = read_rts_inversion(context_.get());
    static_cast<void>(ftdi_usb_close(context_.get()));
    return inverted;
  }

  // Ends the scan: the context becomes the device's.
  Result<Opened> open(size_t index) {
    if (index >= size()) return fail(kDeviceNotFound);
    DeviceInfo device = describe(index);
    QOR_CHECK(check(ftdi_usb_open_dev(context_.get(), devices_[index]), kDeviceNotOpened));
    ftdi_list_free(&list_);
    context_->usb_write_timeout = kWriteTimeoutMs;
    auto opened = std::make_shared<Device>(std::move(context_));

    const std::lock_guard lock{open_devices().mutex};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): never dereferenced
    const auto handle = reinterpret_cast<Handle>(++open_devices().last);
    open_devices().by_handle.emplace(handle, std::move(opened));
    return Opened{handle, index, std::move(device)};
  }

 private:
  Context context_{ftdi_new(), ftdi_free};
  ftdi_device_list* list_ = nullptr;
  std::vector<libusb_device*> devices_;
};

}  // namespace

Result<std::vector<DeviceInfo>> list_devices(
    const std::function<bool(const DeviceInfo&)>& read_rts) {
  Bus bus;
  QOR_CHECK(bus.scan());
  std::vector<DeviceInfo> devices;
  for (size_t index = 0; index < bus.size(); ++index) {
    DeviceInfo& device = devices.emplace_back(bus.describe(index));
    if (read_rts && read_rts(device)) {
      const auto inverted = bus.peek_rts_inversion(index);
      if (inverted) device.rts_inverted = *inverted;
    }
  }
  return devices;
}

Result<Opened> open_index(size_t index) {
  Bus bus;
  QOR_CHECK(bus.scan());
  return bus.open(index);
}

Result<Opened> open_serial(std::string_view serial) {
  Bus bus;
  QOR_CHECK(bus.scan());
  QOR_TRY(index, bus.find(serial));
  return bus.open(index);
}

bool is_open(Handle handle) { return find(handle).has_value(); }

Status close(Handle handle) {
  QOR_TRY(device, find(handle));
  {
    const std::lock_guard lock{open_devices().mutex};
    open_devices().by_handle.erase(handle);
  }
  ftdi_context* context = device->context.get();
  wipe(context->readbuffer, context->readbuffer_chunksize);
  return check(ftdi_usb_close(context));
}

Status configure(Handle handle, uint32_t bits_per_second, Milliseconds read_timeout) {
  QOR_TRY(device, find(handle));
  ftdi_context* context = device->context.get();
  QOR_CHECK(check(ftdi_set_bitmode(context, 0, BITMODE_RESET)));
  QOR_CHECK(purge(handle));
  QOR_CHECK(set_speed(handle, bits_per_second));
  device->read_timeout = read_timeout;
  QOR_CHECK(check(ftdi_set_line_property(context, BITS_8, STOP_BIT_1, NONE)));
  QOR_CHECK(check(ftdi_setflowctrl(context, SIO_DISABLE_FLOW_CTRL)));
  return check(ftdi_set_latency_timer(context, kLatencyMs));
}

Status set_speed(Handle handle, uint32_t bits_per_second) {
  QOR_TRY(device, find(handle));
  return check(ftdi_set_baudrate(device->context.get(), static_cast<int>(bits_per_second)),
               kInvalidBaudRate);
}

Status set_read_timeout(Handle handle, Milliseconds timeout) {
  QOR_TRY(device, find(handle));
  device->read_timeout = timeout;
  return {};
}

Result<Milliseconds> read_timeout(Handle handle) {
  QOR_TRY(device, find(handle));
  return device->read_timeout;
}

Status set_rts(Handle handle, bool asserted) {
  QOR_TRY(device, find(handle));
  return check(ftdi_setrts(device->context.get(), asserted ? 1 : 0));
}

Status purge(Handle handle) {
  QOR_TRY(device, find(handle));
  device->take(device->waiting.size());
  return check(ftdi_tcioflush(device->context.get()));
}

Status purge_input(Handle handle) {
  QOR_TRY(device, find(handle));
  device->take(device->waiting.size());
  return check(ftdi_tciflush(device->context.get()));
}

Result<size_t> read(Handle handle, ByteSpan buffer) {
  QOR_TRY(device, find(handle));
  const Deadline deadline{device->read_timeout};
  while (device->waiting.size() < buffer.size()) {
    QOR_CHECK(device->fetch(buffer.size() - device->waiting.size()));
    if (deadline.passed()) break;
  }
  const size_t count = copy_bytes(device->waiting, buffer);
  device->take(count);
  return count;
}

Result<size_t> write(Handle handle, ByteView bytes) {
  QOR_TRY(device, find(handle));
  const int count =
      ftdi_write_data(device->context.get(), bytes.data(), static_cast<int>(bytes.size()));
  QOR_CHECK(check(count));
  return static_cast<size_t>(count);
}

Result<uint32_t> available(Handle handle) {
  QOR_TRY(device, find(handle));
  if (device->waiting.size() < kMaxWaiting) QOR_CHECK(device->fetch(kMaxFetch));
  return static_cast<uint32_t>(device->waiting.size());
}

Result<bool> rts_inverted(Handle handle) {
  QOR_TRY(device, find(handle));
  return read_rts_inversion(device->context.get());
}

Result<LineErrors> take_line_errors(Handle handle) {
  QOR_TRY(device, find(handle));
  unsigned short status = 0;  // the high byte is a 16550's line status register
  QOR_CHECK(check(ftdi_poll_modem_status(device->context.get(), &status)));
  return LineErrors{.line_break = (status & 0x1000) != 0, .framing = (status & 0x0800) != 0};
}

Result<Version> driver_version(Handle handle) {
  QOR_CHECK(find(handle));
  const ftdi_version_info version = ftdi_get_library_version();
  return Version{low_byte(version.major), low_byte(version.minor), low_byte(version.micro)};
}

}  // namespace qor::ftdi
