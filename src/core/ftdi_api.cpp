#include "core/ftdi_api.hpp"

#include "base/heap.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

namespace qor::ftdi_api {
namespace {

// One allocation, so that one VXFree() of the head releases the list.
QOR_FTDI_DEVICE* to_list(const std::vector<FtdiDevice>& devices, bool are_readers) {
  if (devices.empty()) return nullptr;
  auto* records = reinterpret_cast<QOR_FTDI_DEVICE*>(
      heap_copy(Bytes(devices.size() * sizeof(QOR_FTDI_DEVICE))));
  for (size_t i = 0; i < devices.size(); ++i) {
    QOR_FTDI_DEVICE& record = records[i];
    record.number = static_cast<uint32_t>(i + 1);
    record.is_reader = are_readers;
    record.baudrate = are_readers ? 1'000'000 : 115'200;
    copy_text(are_readers ? "" : "/", record.com_port_name);
    copy_text(devices[i].serial, record.serial);
    copy_text(devices[i].description, record.description);
    record.rts_inverted = devices[i].rts_inverted;
    record.rts_known = devices[i].rts_known;
    record.networked = devices[i].networked;
    record.next = i + 1 < devices.size() ? &records[i + 1] : nullptr;
  }
  return records;
}

}  // namespace

int device_count() {
  const auto devices = count_ftdi_devices();
  return devices ? *devices : -static_cast<int>(devices.error());
}

int shortfall(const Result<size_t>& missing) {
  return missing ? -static_cast<int>(*missing) : static_cast<int>(missing.error());
}

Status check_rts(ftdi::Handle bridge, int& inverted) {
  QOR_TRY(setting, ftdi::rts_inverted(bridge));
  inverted = setting;
  return {};
}

Status open(uint32_t bits_per_second, uint32_t read_timeout_ms, void*& bridge) {
  static_cast<void>(ftdi::close(std::exchange(bridge, nullptr)));
  QOR_TRY(opened, open_first_bridge(bits_per_second, Milliseconds{read_timeout_ms}));
  bridge = opened;
  return {};
}

Status list(uint8_t& reader_count, QOR_FTDI_DEVICE*& readers, uint8_t& port_count,
            QOR_FTDI_DEVICE*& ports) {
  reader_count = port_count = 0;
  readers = ports = nullptr;
  QOR_TRY(devices, list_ftdi_devices());
  readers = to_list(devices.readers, true);
  reader_count = low_byte(devices.readers.size());
  ports = to_list(devices.other_ports, false);
  port_count = low_byte(devices.other_ports.size());
  return {};
}

Status count(uint8_t& reader_count, uint8_t& port_count) {
  reader_count = port_count = 0;
  QOR_TRY(devices, list_ftdi_devices(FamilyWord::First));
  reader_count = low_byte(devices.readers.size());
  port_count = low_byte(devices.other_ports.size());
  return {};
}

std::vector<FtdiDevice> from_list(const QOR_FTDI_DEVICE* first, size_t count) {
  std::vector<FtdiDevice> devices;
  for (const auto* record = first; record && devices.size() < count; record = record->next) {
    devices.push_back(
        {.serial = std::string{field_text(record->serial)}, .networked = record->networked != 0});
  }
  return devices;
}

bool has_com_name(std::string_view name, const QOR_FTDI_DEVICE* first, size_t count) {
  for (const auto* record = first; record && count > 0; record = record->next, --count) {
    if (field_text(record->com_port_name) == name) return true;
  }
  return false;
}

Status driver_version(ftdi::Handle bridge, std::span<char> text, uint8_t& major, uint8_t& minor,
                      uint8_t& build) {
  major = minor = build = 0;
  const auto version = ftdi::driver_version(bridge);
  if (!version) {
    log::dp(log::kFtdi, "ftdi_GetDriverVersion():> Error reading driver version");
    return fail(version.error());
  }
  major = version->major;
  minor = version->minor;
  build = version->build;
  copy_text(format("%X.%02X.%02X", major, minor, build), text);
  return {};
}

Result<std::string> driver_version_text(ftdi::Handle bridge) {
  char text[QOR_FTDI_VERSION_TEXT_SIZE];
  ftdi::Version numbers{};
  QOR_CHECK(driver_version(bridge, text, numbers.major, numbers.minor, numbers.build));
  return text;
}

}  // namespace qor::ftdi_api
