/*
 * Looks for a reader by trying likely devices in turn until one opens. The search runs on a fresh
 * handle, from native USB through kernel FTDI ports, FTDI readers and other FTDI ports to the
 * remaining ttys. The steps end in open_reader with a definite speed class and port, so they do
 * not come back to open_any_reader. They share the handle's RTS mode and reset policy, which makes
 * their order part of the result.
 */
#include "core/open/automatic.hpp"

#include "base/settings.hpp"
#include "core/handle.hpp"
#include "core/open/argument.hpp"
#include "core/open/open.hpp"
#include "crypto/init.hpp"
#include "link/tty.hpp"
#include "link/usb_ttys.hpp"

namespace qor {
namespace {

// The wiring and reset policy that a candidate leaves pass on to the next; what it taught the
// handle about its own device does not.
template <class Candidates, class Open>
Status open_first_of(Reader& reader, const Candidates& candidates, Open open) {
  for (const auto& candidate : candidates) {
    forget_device(reader.handle());
    if (open(candidate)) return {};
  }
  return fail(QOR_READER_OPENING_ERROR);
}

// Both fields describe the same wiring, so they are set together.
void assume_wiring(Reader& reader, QOR_RTS_MODE mode) {
  reader.handle().comm.rts = mode;
  reader.handle().comm.RTS_inverted = mode == READER_ACTIVE_ON_RTS_LOW;
}

Status search(Reader& reader) {
  if (open_native_usb(reader)) return {};
  if (!find_usb_ttys(kFtdiVendorId).empty() && open_kernel_ftdi(reader)) return {};
  // A failed listing counts as no bridges, and the search goes on to the ttys.
  const FtdiDevices bridges = list_ftdi_devices().value_or(FtdiDevices{});
  if (open_ftdi_readers(reader, bridges.readers)) return {};
  if (open_ftdi_ports(reader, bridges.other_ports)) return {};
  return open_first_of(reader, tty::list_ports(),
                       [&](const std::string& path) { return open_unknown_tty(reader, path); });
}

}  // namespace

Status open_any_reader(Reader& reader) {
  crypto::initCryptoSubsys();
  return open_afresh(reader, search);
}

// Calls share one static handle, so a new search closes the link that an earlier call returned.
Result<QOR_HANDLE*> open_any_reader_shared() {
  static QOR_HANDLE shared;
  Reader reader{shared};
  QOR_CHECK(open_any_reader(reader));
  return &shared;
}

Status open_native_usb(Reader& reader) {
  assume_wiring(reader, READER_ACTIVE_ON_RTS_HIGH);
  return open_first_of(reader, find_usb_ttys(settings::native_vendor_id), [&](const UsbTty& tty) {
    return open_tty_trying(reader, tty.path, {QOR_SPEED_1M}, {kWithoutReset});
  });
}

// The empty argument keeps the reset policy already on the handle, which is the one without reset
// if open_native_usb had a candidate.
Status open_kernel_ftdi(Reader& reader) {
  assume_wiring(reader, READER_ACTIVE_ON_RTS_LOW);
  return open_first_of(reader, find_usb_ttys(kFtdiVendorId), [&](const UsbTty& tty) {
    return open_tty_trying(reader, tty.path, {QOR_SPEED_1M, QOR_SPEED_115K}, {""});
  });
}

Status open_ftdi_readers(Reader& reader, const std::vector<FtdiDevice>& readers) {
  return open_first_of(reader, readers, [&](const FtdiDevice& bridge) {
    // Set before open_reader, because open_named_bridge picks its read time-out by this flag.
    reader.handle().netro_reader = bridge.networked;
    return open_reader(reader, {QOR_SPEED_1M, bridge.serial, QOR_PORT_FTDI});
  });
}

Status open_ftdi_ports(Reader& reader, const std::vector<FtdiDevice>& ports) {
  return open_first_of(reader, ports, [&](const FtdiDevice& bridge) {
    return open_reader(reader, {QOR_SPEED_115K, bridge.serial, QOR_PORT_FTDI});
  });
}

// Up to six opens, three at each speed. The first leaves the line's mode alone and does not reset;
// the other two name a polarity, which also brings the default reset policy back.
Status open_unknown_tty(Reader& reader, std::string_view path) {
  return open_tty_trying(reader, path, {QOR_SPEED_115K, QOR_SPEED_1M},
                         {kWithoutReset, kActiveOnRtsHigh, kActiveOnRtsLow});
}

Status open_tty_trying(Reader& reader, std::string_view path,
                       std::initializer_list<uint32_t> speed_classes,
                       std::initializer_list<std::string_view> arguments) {
  Status opened = fail(QOR_READER_OPENING_ERROR);
  for (const uint32_t speed_class : speed_classes) {
    for (const std::string_view argument : arguments) {
      opened = open_reader(reader, {speed_class, path, QOR_PORT_TTY, argument});
      if (opened) return {};
    }
  }
  return opened;
}

}  // namespace qor
