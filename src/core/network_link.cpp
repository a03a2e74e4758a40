#include "core/network_link.hpp"

#include <charconv>

#include <unistd.h>

#include "base/text.hpp"
#include "core/port.hpp"
#include "link/net.hpp"

namespace qor {
namespace {

constexpr auto kConnectTimeout = 3000ms;

struct Endpoints {
  std::string_view host;
  uint16_t remote_port = kReaderPort;
  uint16_t local_port = 0;
};

std::string_view take_field(std::string_view& text) {
  const std::string_view field = text.substr(0, text.find(':'));
  text.remove_prefix(std::min(text.size(), field.size() + 1));
  return field;
}

Result<Endpoints> parse_endpoints(std::string_view text) {
  Endpoints endpoints{take_field(text)};
  for (uint16_t* port : {&endpoints.remote_port, &endpoints.local_port}) {
    const std::string_view field = take_field(text);
    if (field.empty()) continue;
    const auto [end, error] = std::from_chars(field.begin(), field.end(), *port);
    if (error != std::errc{} || end != field.end()) return fail(QOR_PARAMETERS_ERROR);
  }
  return endpoints;
}

int socket_of(const QOR_HANDLE& handle) { return live_descriptor(handle, handle.sock); }

void consume(QOR_HANDLE& handle, size_t count) {
  handle.rx_count -= static_cast<uint32_t>(count);
  std::memmove(handle.rx_buf, handle.rx_buf + count, handle.rx_count);
  wipe(handle.rx_buf + handle.rx_count, count);
}

}  // namespace

Status open_network(QOR_HANDLE& handle, std::string_view address, Transport transport) {
  static_cast<void>(Port{handle}.close());
  if (address.size() >= sizeof handle.host) return fail(QOR_PARAMETERS_ERROR);
  QOR_TRY(endpoints, parse_endpoints(address));
  const auto host = net::parse_host(endpoints.host);
  if (!host) return fail(QOR_PARAMETERS_ERROR);

  handle.comm.use = USE_NETWORK;
  handle.remote_port = endpoints.remote_port;
  handle.remote_address = net::make_address(*host, endpoints.remote_port);
  handle.local_address = net::make_address({INADDR_ANY}, endpoints.local_port);
  QOR_TRY(socket, transport == Transport::Tcp
                      ? net::connect_tcp(handle.remote_address, kConnectTimeout)
                      : net::open_udp(transport == Transport::Udp ? endpoints.local_port : 0));
  QOR_CHECK(net::set_receive_timeout(socket.get(), kNetworkReadTimeout));

  adopt_descriptor(handle, handle.sock, std::move(socket));
  handle.opened = 1;
  handle.net_open = 1;
  consume(handle, handle.rx_count);
  copy_text(endpoints.host, handle.host);
  copy_text(address, handle.port_name);
  // Tells the reader where to send its answers.
  static_cast<void>(write_network(handle, ByteArray<1>{0}));
  return {};
}

int close_network(QOR_HANDLE& handle) {
  handle.net_open = 0;
  Descriptor socket = release_descriptor(handle, handle.sock);
  return socket ? close(socket.release()) : 0;
}

uint32_t fill_network_buffer(QOR_HANDLE& handle, size_t wanted) {
  const Deadline deadline{kNetworkReadTimeout};
  while (handle.rx_count < std::min(wanted, sizeof handle.rx_buf)) {
    const ByteSpan room = ByteSpan{handle.rx_buf}.subspan(handle.rx_count);
    const auto received = net::receive(socket_of(handle), room, deadline);
    if (!received) break;
    // Anyone can send to a UDP port; only the datagrams from the reader's address and port count.
    const net::Address& reader = handle.remote_address;
    if (!received->sender || (received->sender->sin_addr.s_addr == reader.sin_addr.s_addr &&
                              received->sender->sin_port == reader.sin_port)) {
      handle.rx_count += static_cast<uint32_t>(received->size);
    }
    if (deadline.passed()) break;
  }
  return handle.rx_count;
}

size_t read_network(QOR_HANDLE& handle, ByteSpan buffer) {
  size_t done = 0;
  bool more = true;
  while (more && done < buffer.size()) {
    const uint32_t waiting = fill_network_buffer(handle, buffer.size() - done);
    more = waiting == sizeof handle.rx_buf;
    const size_t count = copy_bytes(at_most(handle.rx_buf, waiting), buffer.subspan(done));
    consume(handle, count);
    done += count;
  }
  return done;
}

Result<size_t> write_network(QOR_HANDLE& handle, ByteView bytes) {
  return net::send(socket_of(handle), bytes, handle.remote_address);
}

void purge_network(QOR_HANDLE& handle) {
  // Bounded, or a peer that never stops sending would keep us here.
  constexpr int kMaxReceives = 256;
  const Deadline deadline{1ms};
  for (int i = 0; i < kMaxReceives; ++i) {
    if (!net::receive(socket_of(handle), handle.rx_buf, deadline)) break;
  }
  handle.rx_count = 0;
  wipe(handle.rx_buf, sizeof handle.rx_buf);
}

Status set_socket_timeout(QOR_HANDLE& handle, Milliseconds timeout) {
  return net::set_receive_timeout(socket_of(handle), timeout);
}

}  // namespace qor
