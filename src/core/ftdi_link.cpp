#include "core/ftdi_link.hpp"

#include "base/log.hpp"
#include "base/text.hpp"

namespace qor {
namespace {

constexpr int kTries = 4;
constexpr size_t kMaxListed = 255;

bool names_a_family(std::string_view description, FamilyWord place) {
  constexpr std::string_view kFamilies[] = {"Qor", "Vyl"};
  return std::ranges::any_of(kFamilies, [&](std::string_view word) {
    return place == FamilyWord::First ? description.starts_with(word) : contains(description, word);
  });
}

}  // namespace

Result<FtdiDevices> list_ftdi_devices(FamilyWord place) {
  // Read in the same scan, so that each value is that port's own.
  QOR_TRY(found, ftdi::list_devices([&](const ftdi::DeviceInfo& device) {
            return device.readable && !names_a_family(device.description, place);
          }));
  FtdiDevices devices;
  for (size_t index = 0; index < std::min(found.size(), kMaxListed); ++index) {
    const auto& [serial, description, readable, inverted] = found[index];
    if (!readable) continue;
    if (names_a_family(description, place)) {
      const bool networked = contains(description, "Netro") || contains(description, "netro");
      devices.readers.push_back({serial, description, networked});
    } else {
      devices.other_ports.push_back(
          {serial, description, false, inverted.value_or(false), inverted.has_value()});
    }
  }
  return devices;
}

Result<int> count_ftdi_devices() {
  QOR_TRY(found, ftdi::list_devices());
  return static_cast<int>(found.size());
}

Result<ftdi::Handle> open_first_bridge(uint32_t bits_per_second, Milliseconds read_timeout) {
  QOR_TRY(found, ftdi::list_devices());
  for (size_t index = 0; index < found.size(); ++index) {
    const auto opened = ftdi::open_index(index);
    if (!opened) continue;
    const ftdi::Handle bridge = opened->handle;
    const Status configured = ftdi::configure(bridge, bits_per_second, read_timeout);
    if (configured) return bridge;
    static_cast<void>(ftdi::close(bridge));
    return fail(configured.error());
  }
  return fail(ftdi::kDeviceNotFound);
}

Result<size_t> write_with_retries(ftdi::Handle bridge, ByteView bytes) {
  auto written = ftdi::write(bridge, bytes);
  for (int i = 1; i < kTries && !written; ++i) written = ftdi::write(bridge, bytes);
  QOR_CHECK(written);
  return bytes.size() - *written;
}

Result<size_t> read_with_retries(ftdi::Handle bridge, ByteSpan buffer) {
  wipe(buffer.data(), buffer.size());
  auto count = ftdi::read(bridge, buffer);
  for (int i = 1; i < kTries && count.value_or(0) == 0; ++i) count = ftdi::read(bridge, buffer);
  QOR_CHECK(count);
  return buffer.size() - *count;
}

bool take_frame_error(const QOR_HANDLE& handle) {
  const auto errors = ftdi::take_line_errors(handle.ftHandle).value_or(ftdi::LineErrors{});
  if (errors.line_break) log::dp(log::kFtdi, "FTDI: BREAK condition detected");
  if (errors.framing) log::dp(log::kFtdi, "FTDI: Framing error detected");
  return errors.line_break || errors.framing;
}

}  // namespace qor
