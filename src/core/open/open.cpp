/*
 * Holds the general way to open a reader and the helpers that the other ways share. open_reader
 * closes the old link, checks the name, applies the argument and then hands over to discovery, the
 * network or open_local. open_local settles the speed class and open_at_class the kind of port. A
 * link is kept only once the steps after it succeed; keep_if closes it otherwise.
 */
#include "core/open/open.hpp"

#include "base/log.hpp"
#include "base/settings.hpp"
#include "base/text.hpp"
#include "core/commands/identity.hpp"
#include "core/handle.hpp"
#include "core/network_link.hpp"
#include "core/open/argument.hpp"
#include "core/open/automatic.hpp"
#include "core/open/discovery.hpp"
#include "core/open/ftdi.hpp"
#include "core/open/tty.hpp"
#include "core/reset.hpp"
#include "crypto/init.hpp"

namespace qor {
namespace {

constexpr int kFirmwareProbes = 3;
constexpr size_t kMaxSerialLength = 63;

bool is_device_path(std::string_view name) { return name.starts_with("/dev/"); }

// An explicit FTDI interface wins even over a path. With no such choice, /dev/ttyUSB0 gives a tty,
// another name an FTDI bridge, and an empty name leaves the kind open.
uint32_t port_kind_for(std::string_view name, uint32_t port_interface) {
  if (port_interface == QOR_PORT_FTDI) return QOR_PORT_FTDI;
  if (port_interface == QOR_PORT_TTY || port_interface == QOR_PORT_TTY_GPIO ||
      is_device_path(name)) {
    return QOR_PORT_TTY;
  }
  return name.empty() ? QOR_PORT_AUTO : QOR_PORT_FTDI;
}

Status open_at_class(Reader& reader, std::string_view name, uint32_t speed_class, uint32_t kind) {
  if (kind == QOR_PORT_FTDI) return open_ftdi_reader(reader, name, speed_class);
  // Any FTDI failure leads on to the ttys, and its error is dropped.
  if (kind == QOR_PORT_AUTO && open_ftdi_reader(reader, name, speed_class)) return {};
  if (kind == QOR_PORT_AUTO || kind == QOR_PORT_TTY) {
    return open_tty_reader(reader, name, speed_class);
  }
  return fail(QOR_READER_OPENING_ERROR);
}

Status open_over_network(Reader& reader, std::string_view address, Transport transport) {
  QOR_CHECK(open_network(reader.handle(), address, transport));
  // Whatever the firmware check reports, the caller sees an opening error; errors from
  // open_network itself pass through.
  if (!keep_if(reader, confirm_firmware(reader))) return fail(QOR_READER_OPENING_ERROR);
  return {};
}

}  // namespace

Status open_reader(Reader& reader, const OpenOptions& options) {
  // A copy: a re-open passes the handle's own port_name.
  const std::string name{options.port_name.value_or("")};
  const std::string argument{options.argument.value_or("")};
  log::dp(log::kApi, "API begin: %s(), %d | %s | %d | %s", "ReaderOpenExHnd", options.speed_class,
          name.c_str(), options.port_interface, argument.c_str());
  QOR_HANDLE& handle = reader.handle();
  close_link(reader);
  // The limit for other names leaves room in port_name for the closing zero.
  if (name.size() > (is_reader_serial(name) ? kMaxSerialLength : sizeof handle.port_name - 1)) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  QOR_CHECK(apply_open_argument(handle, argument));
  // Discovery gets the untouched options, because it reads the argument as a serial number.
  if (options.speed_class == QOR_SPEED_DISCOVER) return open_discovered(reader, options);

  crypto::initCryptoSubsys();
  switch (options.port_interface) {
    case QOR_PORT_TCP:
      return open_over_network(reader, name, Transport::Tcp);
    case QOR_PORT_UDP:
      return open_over_network(reader, name, Transport::Udp);
    case QOR_PORT_TTY_GPIO:
      // Set before the open, which may already reset the reader. The port is then opened as a tty.
      handle.gpio_reset = 1;
      [[fallthrough]];
    default:
      return keep_if(reader, open_local(reader, name, options.speed_class,
                                        port_kind_for(name, options.port_interface)));
  }
}

Status open_local(Reader& reader, std::string_view name, uint32_t speed_class, uint32_t port_kind) {
  if (is_serial_speed_class(speed_class)) {
    return open_at_class(reader, name, speed_class, port_kind);
  }
  if (speed_class != QOR_SPEED_AUTO) return fail(QOR_PARAMETERS_ERROR);
  if (port_kind == QOR_PORT_AUTO) return open_any_reader(reader);
  // The increment comes before each open, so the three tries use the three classes after
  // QOR_SPEED_AUTO.
  return attempt(3, [&] { return open_at_class(reader, name, ++speed_class, port_kind); });
}

Status open_networked(Reader& reader, std::string_view address) {
  // The address may lie in the handle that the first open changes, and the second open still needs
  // it.
  const std::string kept{address};
  if (open_reader(reader, {QOR_SPEED_AUTO, kept, QOR_PORT_UDP, kWithoutReset})) return {};
  return open_reader(reader, {QOR_SPEED_AUTO, kept, QOR_PORT_TCP, kWithoutReset});
}

void close_link(Reader& reader) { static_cast<void>(reader.port().close()); }

// Works on a fresh handle so that no old setting affects the open. Success copies it over the
// reader's handle, link included, so fresh must not be closed afterwards. Failure leaves the old
// settings, but the old link is gone.
Status open_afresh(Reader& reader, const std::function<Status(Reader&)>& open) {
  close_link(reader);
  QOR_HANDLE fresh;
  init_handle(fresh);
  Reader opener{fresh};
  QOR_CHECK(open(opener));
  copy_handle(fresh, reader.handle());
  return {};
}

// The outcome is worked out before the call, so the link is still open while its last step runs.
// The error returned is that step's, not one from closing.
Status keep_if(Reader& reader, Status outcome) {
  if (!outcome) close_link(reader);
  return outcome;
}

Status bring_up(Reader& reader) {
  const uint32_t policy = reader.handle().reset_on_open;
  if (policy != UNIT_OPEN_RESET_DISABLE) {
    // Where the reset is all that is asked for, it gets a second try.
    QOR_CHECK(
        attempt(policy == UNIT_OPEN_RESET_ONLY ? 2 : 1, [&] { return reset_reader(reader); }));
  }
  return confirm_firmware(reader);
}

Status confirm_firmware(Reader& reader) {
  return attempt(kFirmwareProbes, [&] { return probe_firmware(reader); });
}

bool is_reader_serial(std::string_view name) {
  // Paths under /dev/serial/by-id/ hold serial numbers too.
  return !is_device_path(name) && std::ranges::any_of(settings::serial_prefixes, [&](auto prefix) {
    return contains(name, prefix);
  });
}

Status confirm_serial(Reader& reader, std::string_view serial) {
  const auto text = read_serial_text(reader);
  // Only as much of the wanted serial number is compared as the reader's text can hold: with 8
  // bytes read, the ninth character onwards is ignored.
  if (text && field_text(as_text(*text)) == serial.substr(0, text->size())) return {};
  return fail(QOR_READER_OPENING_ERROR);
}

}  // namespace qor
