/*
 * Opens readers behind FTDI bridges, chosen by bus index, bridge serial number or reader serial
 * number. open_ftdi_link makes the bare link, open_wired_link adds the RTS polarity, and the
 * functions above them reset the reader and check its firmware. A failed step closes the link, so
 * a later try starts from a closed handle. find_booting_reader goes its own way and judges a
 * bridge and speed by the boot sequence alone.
 */
#include "core/open/ftdi.hpp"

#include <numeric>

#include "base/log.hpp"
#include "base/text.hpp"
#include "core/commands/controller.hpp"
#include "core/commands/identity.hpp"
#include "core/ftdi_link.hpp"
#include "core/handle.hpp"
#include "core/models.hpp"
#include "core/open/open.hpp"
#include "core/reset.hpp"

namespace qor {
namespace {

// The bridge's EEPROM knows the wiring, so it overrules the open argument.
Status open_wired_link(Reader& reader, const BridgeChoice& bridge, uint32_t speed_index,
                       Milliseconds timeout) {
  QOR_CHECK(open_ftdi_link(reader, bridge, speed_index, timeout));
  QOR_HANDLE& handle = reader.handle();
  // Needs the open link, and must come before any reset because the polarity decides how the line
  // is driven. An unreadable setting counts as not inverted.
  const bool inverted = ftdi::rts_inverted(handle.ftHandle).value_or(false);
  handle.comm.RTS_inverted = inverted;
  handle.comm.rts = inverted ? READER_ACTIVE_ON_RTS_LOW : READER_ACTIVE_ON_RTS_HIGH;
  return {};
}

Status open_named_bridge(Reader& reader, std::string_view serial, uint32_t speed_class) {
  reader.handle().open_speed_class = low_byte(speed_class);
  // Speed classes start at 1 and indexes at 0, so class 1 opens at index 0. open_ftdi_reader has
  // already checked the class.
  QOR_CHECK(open_wired_link(reader, std::string{serial}, speed_class - 1,
                            reader.handle().netro_reader ? 1000ms : 250ms));
  return bring_up(reader);
}

Status search_bridges(Reader& reader, std::string_view reader_serial, uint32_t speed_class) {
  // A failed count gives an empty list, so no bridge is tried.
  std::vector<int> indexes(count_ftdi_devices().value_or(0));
  std::iota(indexes.begin(), indexes.end(), 0);
  return open_first_confirmed(reader, indexes, reader_serial, [&](int index) {
    return open_bridge_in_class(reader, index, speed_class);
  });
}

Status try_speed(Reader& reader, const BridgeChoice& bridge, uint32_t speed_class,
                 uint32_t speed_index, int tries) {
  reader.handle().open_speed_class = low_byte(speed_class);
  return attempt(tries, [&] { return open_bridge_at_speed(reader, bridge, speed_index); });
}

// Each try looks at the bus afresh.
Result<ftdi::Opened> open_bridge(const BridgeChoice& bridge) {
  if (const auto* serial = std::get_if<std::string>(&bridge)) return ftdi::open_serial(*serial);
  const int index = std::get<int>(bridge);
  // Without this check the cast would turn -1 into a huge index.
  if (index < 0) return fail(ftdi::kDeviceNotFound);
  return ftdi::open_index(static_cast<size_t>(index));
}

bool boots_at(Reader& reader, int index, uint32_t speed_index, BootStage stage) {
  pause(2ms);
  if (!open_ftdi_link(reader, index, speed_index, 100ms)) return false;
  // The pulse's result does not matter here, as await_boot decides whether the reader started.
  static_cast<void>(pulse_reset_line(reader));
  const Status booted = await_boot(reader, stage);
  take_frame_error(reader.handle());
  return keep_if(reader, booted).has_value();
}

Status identify_model(Reader& reader) {
  // Gives the firmware time to start after its boot sequence before the first command.
  pause(1500ms);
  return attempt(3, [&]() -> Status {
    pause(10ms);
    QOR_TRY(type, read_reader_type(reader));
    reader.handle().reader_type = type;
    note_model(reader.handle());
    return {};
  });
}

}  // namespace

Status open_ftdi_link(Reader& reader, const BridgeChoice& bridge, uint32_t speed_index,
                      Milliseconds read_timeout) {
  QOR_HANDLE& handle = reader.handle();
  close_link(reader);
  // Keeps the index inside kSpeeds. The earlier link is already closed by then, even for a bad
  // index.
  if (speed_index >= std::size(kSpeeds)) return fail(QOR_PARAMETERS_ERROR);
  handle.comm.use = USE_FTDI;
  choose_speed(handle, speed_index);

  const auto opened = open_bridge(bridge);
  if (!opened) return fail(QOR_READER_OPENING_ERROR);
  handle.ftHandle = opened->handle;
  handle.ftdi_index = static_cast<int32_t>(opened->index);
  // Marked open before it is configured, so that the close on failure below finds an open link.
  handle.opened = 1;
  copy_text(opened->device.serial, handle.port_name);
  if (ftdi::configure(handle.ftHandle, handle.baudrate, read_timeout)) return {};
  log::dp(log::kFtdi, "Error while configure FTDI port!");
  return keep_if(reader, fail(QOR_CAN_NOT_OPEN_READER));
}

// Counts places in the current list, so the index is good only until a bridge is added or removed.
Result<int> find_ftdi_index(std::string_view serial) {
  if (const auto devices = ftdi::list_devices()) {
    const auto found = std::ranges::find(*devices, serial, &ftdi::DeviceInfo::serial);
    if (found != devices->end()) return static_cast<int>(found - devices->begin());
  }
  return fail(QOR_READER_OPENING_ERROR);
}

Status open_ftdi_reader(Reader& reader, std::string_view name, uint32_t speed_class) {
  if (!is_serial_speed_class(speed_class)) return fail(QOR_PARAMETERS_ERROR);
  close_link(reader);
  // A bridge's own serial number may happen to contain a reader prefix.
  const bool names_bridge = !name.empty() && (!is_reader_serial(name) || find_ftdi_index(name));
  QOR_CHECK(keep_if(reader, names_bridge ? open_named_bridge(reader, name, speed_class)
                                         : search_bridges(reader, name, speed_class)));
  // Replaces the shorter time-out used while opening, which is 250 ms for most bridges.
  return keep_if(reader, from_ftdi(reader.port().set_timeout(1000ms)));
}

Status open_bridge_at_speed(Reader reader, const BridgeChoice& bridge, uint32_t speed_index) {
  QOR_CHECK(open_wired_link(reader, bridge, speed_index, 250ms));
  static_cast<void>(reader.port().purge());
  // The reset line is used only when the reset through the controller fails, and only failure of
  // both ends the open.
  if (reader.handle().reset_on_open != UNIT_OPEN_RESET_DISABLE &&
      !reset_through_controller(reader)) {
    QOR_CHECK(keep_if(reader, reset_reader(reader)));
  }
  return keep_if(reader, confirm_firmware(reader));
}

Status open_bridge_in_class(Reader reader, const BridgeChoice& bridge, uint32_t speed_class) {
  reader.handle().reader_type = speed_class;
  if (speed_class == QOR_SPEED_AUTO) return open_bridge_at_any_speed(reader, bridge);
  if (!is_serial_speed_class(speed_class)) return fail(QOR_PARAMETERS_ERROR);
  // A speed from the open argument takes the place of the class's own index. Class 115K gets two
  // full opens, the others one.
  return try_speed(reader, bridge, speed_class, custom_speed_or(reader.handle(), speed_class - 1),
                   speed_class == QOR_SPEED_115K ? 2 : 1);
}

// Up to five opens: two at index 0, two at index 1 and one at index 2. The indexes are fixed, so a
// custom speed has no effect here.
Status open_bridge_at_any_speed(Reader reader, const BridgeChoice& bridge) {
  if (!try_speed(reader, bridge, QOR_SPEED_1M, 0, 2) &&
      !try_speed(reader, bridge, QOR_SPEED_115K, 1, 2)) {
    QOR_CHECK(try_speed(reader, bridge, QOR_SPEED_250K, 2, 1));
  }
  return keep_if(reader, probe_firmware(reader));
}

int find_booting_reader(Reader& reader, bool stay_in_boot_loader) {
  close_link(reader);
  const BootStage stage = stay_in_boot_loader ? BootStage::Loader : BootStage::Firmware;
  const int count = count_ftdi_devices().value_or(0);
  for (int index = 0; index < count; ++index) {
    // There are ten speeds, so two silent bridges cost twenty opens.
    for (uint32_t speed_index = 0; speed_index < std::size(kSpeeds); ++speed_index) {
      if (!boots_at(reader, index, speed_index, stage)) continue;
      reader.handle().device_found = 1;
      // The type is asked for only when the firmware runs. If it does not come the link is closed
      // and the search ends with -4, without trying further bridges.
      return stay_in_boot_loader || keep_if(reader, identify_model(reader)) ? 0 : -4;
    }
  }
  return 1;
}

}  // namespace qor
