// Serial ports of the kernel. A failed system call is QOR_COMMUNICATION_ERROR.
#pragma once

#include <string>
#include <vector>

#include "base/bytes.hpp"
#include "base/result.hpp"
#include "link/descriptor.hpp"

namespace qor::tty {

// The termios constant of a standard speed; that of 50 bit/s for any other.
uint32_t speed_constant(uint32_t bits_per_second);

// Raw, 8N1, non-blocking. Empty on failure.
Descriptor open(const char* path, uint32_t bits_per_second);

Status set_speed(int fd, uint32_t bits_per_second);
Status set_rts(int fd, bool asserted);
Result<uint32_t> available(int fd);
void flush(int fd);
// Drops only what has come in, and leaves what is still on its way out.
void flush_input(int fd);

// Time-outs count in whole slices.
inline constexpr Milliseconds kSlice = 50ms;

// Both give the number of bytes moved, which is short when time ran out.
Result<size_t> read(int fd, ByteSpan buffer, Milliseconds timeout);
Result<size_t> write(int fd, ByteView bytes);

// The serial devices under /dev that accept terminal settings.
inline constexpr size_t kMaxPorts = 256;
inline constexpr size_t kMaxPathLength = 63;
std::vector<std::string> list_ports();

}  // namespace qor::tty
