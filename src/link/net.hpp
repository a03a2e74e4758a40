// IPv4 sockets. A failed system call is QOR_COMMAND_FAILED.
#pragma once

#include <optional>
#include <string>

#include <netinet/in.h>

#include "base/bytes.hpp"
#include "base/result.hpp"
#include "link/descriptor.hpp"

namespace qor::net {

using Address = sockaddr_in;

Address make_address(in_addr host, uint16_t port);
// Dotted form only.
std::optional<in_addr> parse_host(std::string_view text);
std::string host_text(in_addr host);

// The broadcast address of the first interface that is up and has one.
std::optional<in_addr> local_broadcast_address();

enum class Broadcast { Forbidden, Allowed };

// Port 0 lets the system choose.
Result<Descriptor> open_udp(uint16_t local_port, Broadcast broadcast = Broadcast::Forbidden);
Result<Descriptor> connect_tcp(const Address& remote, Milliseconds timeout);

// Never raises SIGPIPE. A connected socket ignores `to`.
Result<size_t> send(int socket, ByteView bytes, const Address& to);

struct Received {
  size_t size;
  std::optional<Address> sender;  // datagrams only
};

// One datagram, or what a stream has. QOR_TIMEOUT_ERR at the deadline, QOR_COMMUNICATION_BREAK when
// the peer has closed.
Result<Received> receive(int socket, ByteSpan buffer, const Deadline& deadline);

// The socket's own receive time-out.
Status set_receive_timeout(int socket, Milliseconds timeout);

}  // namespace qor::net
