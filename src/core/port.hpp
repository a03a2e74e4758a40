// The link of a handle, whichever kind it is. Nothing above this touches a link.
#pragma once

#include <qor/handle.h>

#include "base/bytes.hpp"
#include "base/clock.hpp"
#include "base/result.hpp"
#include "link/descriptor.hpp"

namespace qor {

class Port {
 public:
  explicit Port(QOR_HANDLE& handle) : handle_(handle) {}

  // Fills the buffer, or fails with QOR_COMMUNICATION_BREAK and leaves zeros after what came.
  Status read(ByteSpan buffer);
  Result<Bytes> read(size_t count);
  Result<uint8_t> read_byte();
  // What comes within the time-out, which may be nothing.
  Result<size_t> read_some(ByteSpan buffer);
  Status write(ByteView bytes);

  // Drops what is pending in both directions.
  Status purge();
  // Drops what has come in, without looking for card events first, for a link that carries a
  // card's raw bytes. What is still going out stays.
  Status drop_pending();
  Result<uint32_t> available();

  // The read time-out. Network links always wait a second.
  Status set_timeout(Milliseconds timeout);
  Milliseconds timeout() const;
  Status set_rts(bool asserted);
  Status set_speed(uint32_t bits_per_second);
  Status close();

 private:
  QOR_HANDLE& handle_;
};

// Puts a descriptor into `fd` or `sock`, which `field` refers to.
void adopt_descriptor(QOR_HANDLE& handle, int32_t& field, Descriptor descriptor);
// That field's descriptor, or -1 when it has been closed, through this handle or a copy.
int live_descriptor(const QOR_HANDLE& handle, int32_t field);
// Takes the descriptor out of the handle; empty when there is none to close.
Descriptor release_descriptor(QOR_HANDLE& handle, int32_t& field);

// A failure of the FTDI driver as a status of ours.
template <class T>
Result<T> from_ftdi(Result<T> result) {
  if (!result) return fail(QOR_FT_STATUS_ERROR_1 | result.error());
  return result;
}

}  // namespace qor
