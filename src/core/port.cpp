/*
 * Carries bytes between a handle and its link by switching on comm.use, so a Port holds nothing
 * but its reference to the handle. Whole reads and writes are partial ones checked against the
 * size asked for. Tty and socket descriptors enter and leave the handle together with a ticket,
 * which tells every copy of the handle whether the descriptor is still open. FTDI links have no
 * ticket and go by ftHandle alone.
 */
#include "core/port.hpp"

#include <unistd.h>

#include "base/log.hpp"
#include "core/card_events.hpp"
#include "core/network_link.hpp"
#include "core/port_lock.hpp"
#include "link/ftdi.hpp"
#include "link/tty.hpp"

namespace qor {
namespace {

constexpr auto kPurgePause = 5ms;
constexpr uintptr_t kClosedFtdiHandle = 0xFFFFFFFF;

int tty_of(const QOR_HANDLE& handle) { return live_descriptor(handle, handle.fd); }

// A transfer that ends short counts as a broken link: 5 bytes of 7 give QOR_COMMUNICATION_BREAK.
// An error in `moved` passes through unchanged.
Status whole(const Result<size_t>& moved, size_t size) {
  QOR_CHECK(moved);
  if (*moved != size) return fail(QOR_COMMUNICATION_BREAK);
  return {};
}

// What has come in, and with `outgoing` also what has not yet gone out.
Status flush_link(QOR_HANDLE& handle, bool outgoing = true) {
  switch (handle.comm.use) {
    case USE_FTDI:
      return from_ftdi(outgoing ? ftdi::purge(handle.ftHandle)
                                : ftdi::purge_input(handle.ftHandle));
    case USE_SERIAL:
      if (outgoing) {
        tty::flush(tty_of(handle));
      } else {
        tty::flush_input(tty_of(handle));
      }
      // Comes on top of the pauses that purge() and drop_pending() put around this call, so a
      // flushed tty costs three times 5 ms.
      pause(kPurgePause);
      return {};
    case USE_NETWORK:
      // The network purge takes no direction, so `outgoing` makes no difference here.
      purge_network(handle);
      return {};
    default:
      return fail(QOR_PARAMETERS_ERROR);
  }
}

// The marker replaces the handle even when the driver fails to close it, so no later call reaches
// the old device through this handle.
Status close_ftdi(QOR_HANDLE& handle) {
  const Status closed = ftdi::close(handle.ftHandle);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): a marker
  handle.ftHandle = reinterpret_cast<void*>(kClosedFtdiHandle);
  if (closed) return {};
  return fail(closed.error() == ftdi::kInvalidHandle ? QOR_READER_PORT_NOT_OPENED
                                                     : QOR_CANT_CLOSE_READER_PORT);
}

Status close_tty(QOR_HANDLE& handle) {
  // Empty when the link was already closed, perhaps through a copy of the handle, and that is
  // reported as a failure too. The descriptor is then released and closed by hand, because the
  // result of close() decides the status.
  Descriptor tty = release_descriptor(handle, handle.fd);
  handle.fd = -1;
  if (tty && close(tty.release()) == 0) return {};
  log::dp(log::kPort, "PortClose():> error during closure!");
  return fail(QOR_CANT_CLOSE_READER_PORT);
}

}  // namespace

Status Port::read(ByteSpan buffer) { return whole(read_some(buffer), buffer.size()); }

Result<Bytes> Port::read(size_t count) {
  Bytes bytes(count);
  QOR_CHECK(read(bytes));
  return bytes;
}

Result<uint8_t> Port::read_byte() {
  ByteArray<1> byte;
  QOR_CHECK(read(byte));
  return byte[0];
}

Result<size_t> Port::read_some(ByteSpan buffer) {
  wipe(buffer.data(), buffer.size());
  switch (handle_.comm.use) {
    case USE_FTDI:
      return from_ftdi(ftdi::read(handle_.ftHandle, buffer));
    case USE_SERIAL:
      return tty::read(tty_of(handle_), buffer, Milliseconds{handle_.timeout_ms});
    case USE_NETWORK:
      return read_network(handle_, buffer);
    default:
      return fail(QOR_PARAMETERS_ERROR);
  }
}

Status Port::write(ByteView bytes) {
  switch (handle_.comm.use) {
    case USE_FTDI:
      return whole(from_ftdi(ftdi::write(handle_.ftHandle, bytes)), bytes.size());
    case USE_SERIAL:
      return whole(tty::write(tty_of(handle_), bytes), bytes.size());
    case USE_NETWORK:
      // The network's own error code is not passed on: a failure counts as 0 bytes, which whole()
      // turns into QOR_COMMUNICATION_BREAK for a write that has any bytes.
      return whole(write_network(handle_, bytes).value_or(0), bytes.size());
    default:
      return fail(QOR_PARAMETERS_ERROR);
  }
}

Status Port::purge() {
  // While cards are reported on this link, what waits is read instead of flushed, so that no event
  // goes with it, whichever handle the call came through.
  const bool keep_events = session_on_link(handle_) && handle_.comm.use != USE_NETWORK;
  if (keep_events) static_cast<void>(poll_card_events(handle_));
  pause(kPurgePause);
  // The flush is left out only when the events could be collected. If collecting fails, the link
  // is flushed like any other.
  Status flushed = keep_events && collect_card_events(handle_) ? Status{} : flush_link(handle_);
  pause(kPurgePause);
  return flushed;
}

Status Port::drop_pending() {
  pause(kPurgePause);
  // An earlier frame that waited for no answer may still be going out.
  Status flushed = flush_link(handle_, false);
  pause(kPurgePause);
  return flushed;
}

Result<uint32_t> Port::available() {
  switch (handle_.comm.use) {
    case USE_FTDI:
      return from_ftdi(ftdi::available(handle_.ftHandle));
    case USE_SERIAL:
      return tty::available(tty_of(handle_));
    default:
      return fail(QOR_PARAMETERS_ERROR);
  }
}

// An FTDI driver takes the time-out at once, and may refuse it. For the other links it is only
// stored in the handle, where the next tty read picks it up.
Status Port::set_timeout(Milliseconds timeout) {
  if (handle_.comm.use == USE_FTDI) return ftdi::set_read_timeout(handle_.ftHandle, timeout);
  handle_.timeout_ms = static_cast<uint32_t>(timeout.count());
  return {};
}

Milliseconds Port::timeout() const {
  switch (handle_.comm.use) {
    case USE_FTDI:
      return ftdi::read_timeout(handle_.ftHandle).value_or(Milliseconds{0});
    case USE_NETWORK:
      return kNetworkReadTimeout;
    default:
      return Milliseconds{handle_.timeout_ms};
  }
}

Status Port::set_rts(bool asserted) {
  // Without a connected RTS line this succeeds before the kind of link is looked at, so callers
  // need not ask first.
  if (handle_.comm.rts == RTS_DISCONNECTED) return {};
  switch (handle_.comm.use) {
    case USE_FTDI:
      return from_ftdi(ftdi::set_rts(handle_.ftHandle, asserted));
    case USE_SERIAL:
      return tty::set_rts(tty_of(handle_), asserted);
    default:
      return fail(QOR_PARAMETERS_ERROR);
  }
}

Status Port::set_speed(uint32_t bits_per_second) {
  switch (handle_.comm.use) {
    case USE_FTDI:
      return ftdi::set_speed(handle_.ftHandle, bits_per_second);
    case USE_SERIAL:
      return tty::set_speed(tty_of(handle_), bits_per_second);
    default:
      return fail(QOR_COMMUNICATION_ERROR);
  }
}

Status Port::close() {
  // Both marks are cleared before the link is touched, so they hold even if closing it fails.
  handle_.opened = 0;
  handle_.ndef_cache.valid = 0;
  switch (handle_.comm.use) {
    case USE_FTDI:
      return close_ftdi(handle_);
    case USE_SERIAL:
      return close_tty(handle_);
    case USE_NETWORK:
      close_network(handle_);
      return {};
    default:
      return fail(QOR_PARAMETERS_ERROR);
  }
}

// Overwrites `field` without closing what it held, so the earlier descriptor has to be released
// first. Copies made of the handle afterwards carry the same ticket.
void adopt_descriptor(QOR_HANDLE& handle, int32_t& field, Descriptor descriptor) {
  handle.link_ticket = issue_ticket();
  field = descriptor.release();
}

// Without a ticket, the application has put the descriptor there itself.
int live_descriptor(const QOR_HANDLE& handle, int32_t field) {
  return field > 0 && (handle.link_ticket == 0 || is_valid(handle.link_ticket)) ? field : -1;
}

Descriptor release_descriptor(QOR_HANDLE& handle, int32_t& field) {
  // 0 counts as no descriptor, since that is what a released field holds.
  if (field <= 0) return {};
  const int fd = std::exchange(field, 0);
  const Ticket ticket = std::exchange(handle.link_ticket, 0);
  // The ticket settles which copy may close. If two copies hold descriptor 7 under one ticket, the
  // first to redeem it gets 7 and the other gets -1, so a 7 that the system has since given to
  // another file stays open. Ticket 0 marks a descriptor that the application supplied, which is
  // handed over unchecked.
  return Descriptor{ticket == 0 || redeem(ticket) ? fd : -1};
}

}  // namespace qor
