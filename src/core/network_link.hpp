// The UDP or TCP link of a handle, and its receive buffer.
#pragma once

#include <qor/handle.h>

#include "base/bytes.hpp"
#include "base/clock.hpp"
#include "base/result.hpp"

namespace qor {

inline constexpr uint16_t kReaderPort = 8881;
inline constexpr uint16_t kSecondReaderPort = 8882;
// How long a read waits, whatever the handle's time-out says.
inline constexpr auto kNetworkReadTimeout = 1000ms;

enum class Transport { Tcp, Udp, UnboundUdp };

// `address` is "host[:remote port[:local port]]".
Status open_network(QOR_HANDLE& handle, std::string_view address, Transport transport);
// The result of close(2), or 0 when no socket was open.
int close_network(QOR_HANDLE& handle);

// Waits up to a second for `wanted` bytes to be in the buffer, and says how many there are.
uint32_t fill_network_buffer(QOR_HANDLE& handle, size_t wanted);
size_t read_network(QOR_HANDLE& handle, ByteSpan buffer);
Result<size_t> write_network(QOR_HANDLE& handle, ByteView bytes);
void purge_network(QOR_HANDLE& handle);
Status set_socket_timeout(QOR_HANDLE& handle, Milliseconds timeout);

}  // namespace qor
