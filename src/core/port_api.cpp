/*
 * Gives Reader and Port calls the signatures that the C functions need. Byte counts and the
 * connected flag go out through parameters that are 0 until something has succeeded, while errors
 * travel as a status or a plain integer. Ports and USB devices are copied from growing lists into
 * the fixed records of the caller.
 */
#include "core/port_api.hpp"

#include <cstdio>

#include <poll.h>

#include "base/log.hpp"
#include "base/text.hpp"
#include "core/commands/identity.hpp"
#include "core/ftdi_link.hpp"
#include "core/open/open.hpp"
#include "core/open/tty.hpp"
#include "link/tty.hpp"
#include "link/usb_ttys.hpp"

namespace qor::port_api {

// Unlike Port::read(), this tells how much came: 3 bytes of 8 give count 3 together with
// QOR_COMMUNICATION_BREAK. Network links are refused before any read, with the buffer already
// zeroed.
Status read_once(Reader& reader, ByteSpan buffer, uint32_t& count) {
  count = 0;
  wipe(buffer.data(), buffer.size());
  const uint32_t link = reader.handle().comm.use;
  if (link != USE_FTDI && link != USE_SERIAL) return fail(QOR_COMMUNICATION_ERROR);
  QOR_TRY(received, reader.port().read_some(buffer));
  count = static_cast<uint32_t>(received);
  if (received < buffer.size()) return fail(QOR_COMMUNICATION_BREAK);
  return {};
}

Status set_timeout(Reader& reader, uint32_t milliseconds) {
  QOR_CHECK(reader.port().set_timeout(Milliseconds{milliseconds}));
  // The time-out has been set by now on every kind of link, so QOR_NOT_IMPLEMENTED does not mean
  // that nothing changed.
  if (reader.handle().comm.use != USE_FTDI) return fail(QOR_NOT_IMPLEMENTED);
  return {};
}

Status available(Reader& reader, uint32_t& count) {
  const auto waiting = reader.port().available();
  count = waiting.value_or(0);
  return status_of(waiting);
}

Status still_connected(QOR_HANDLE* handle, uint32_t& connected) {
  connected = 0;
  if (!handle) return fail(QOR_DEVICE_WRONG_HANDLE);
  Reader reader{*handle};
  QOR_CHECK(ping(reader));
  connected = 1;
  return {};
}

Status open_counting_bridges(Reader& reader, int* bridge_count, std::string_view name,
                             uint32_t speed_class, uint32_t port_kind) {
  // A failed count shows as 0 and does not stop the opening. For QOR_PORT_TTY the caller's
  // variable is left as it was.
  if (bridge_count && port_kind != QOR_PORT_TTY) *bridge_count = count_ftdi_devices().value_or(0);
  return open_local(reader, std::string{name}, speed_class, port_kind);
}

int open_tty(Reader& reader, std::string_view path, uint32_t speed_index) {
  return open_tty_link(reader, path, speed_index) ? 0 : -2;
}

int open_tty_for_model(Reader& reader, std::string_view path, uint32_t speed_index,
                       int model_index) {
  const int result = open_tty(reader, path, speed_index);
  if (result == 0) reader.handle().model_index = model_index;
  return result;
}

// Waits for one tty::kSlice at most. A negative descriptor, as live_descriptor() gives for a
// closed link, is false at once.
bool becomes_readable(int fd) { return fd >= 0 && wait_for(fd, POLLIN, Deadline{tty::kSlice}); }

int find_ports(QOR_PORT_LIST& list) {
  list.count = 0;
  for (const std::string& path : tty::list_ports()) copy_text(path, list.paths[list.count++]);
  return 0;
}

void print_ports(const QOR_PORT_LIST* list) {
  QOR_PORT_LIST fresh;
  if (!list) {
    find_ports(fresh);
    list = &fresh;
  }
  // A list from the caller may carry any count, so it is capped before `paths` is indexed.
  const int count = static_cast<int>(std::min<size_t>(list->count, tty::kMaxPorts));
  if (count == 0) {
    log::dp(log::kPort, "No serial port found.");
  } else {
    log::dp(log::kPort, "%d serial ports found. List of available serial ports:\n", count);
  }
  for (int i = 0; i < count; ++i) {
    log::dp(log::kPort, "Found(%d/%d): %s\n", i + 1, count, list->paths[i]);
  }
  std::fflush(stdout);
}

// Gives the number of records filled, not of devices found: 5 devices and room for 3 give 3.
int find_usb_devices(std::string_view vendor_id, std::span<QOR_USB_DEVICE> records) {
  const auto found = find_usb_ttys(vendor_id);
  const size_t count = std::min(found.size(), records.size());
  for (size_t i = 0; i < count; ++i) {
    copy_text(found[i].entry, records[i].entry);
    copy_text(found[i].path, records[i].tty_path);
  }
  return static_cast<int>(count);
}

// Whatever is neither TCP nor UDP becomes UnboundUdp, not an error.
Transport transport_of(uint32_t port_interface) {
  if (port_interface == QOR_PORT_TCP) return Transport::Tcp;
  return port_interface == QOR_PORT_UDP ? Transport::Udp : Transport::UnboundUdp;
}

}  // namespace qor::port_api
