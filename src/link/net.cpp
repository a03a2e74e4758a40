/*
 * Opens IPv4 sockets and moves bytes through them within a time limit. open_udp() and
 * connect_tcp() return an owning Descriptor, which closes the socket on every early return; the
 * other calls borrow a plain number. Setting up and sending fail with one status, while receive()
 * tells a timeout from a broken link.
 */
#include "link/net.hpp"

#include <cerrno>
#include <memory>

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace qor::net {
namespace {

const sockaddr* generic(const Address& address) {
  return reinterpret_cast<const sockaddr*>(&address);
}

// The size comes from T, so the value must have the very type that the option expects: int for a
// switch, timeval for a time limit.
template <class T>
Status set_option(int socket, int level, int name, const T& value) {
  if (setsockopt(socket, level, name, &value, sizeof value) != 0) return fail(QOR_COMMAND_FAILED);
  return {};
}

// 1500 ms becomes 1 s and 500,000 us. Zero means no limit to the socket options that take this.
timeval to_timeval(Milliseconds time) {
  return {.tv_sec = time.count() / 1000, .tv_usec = time.count() % 1000 * 1000};
}

}  // namespace

Address make_address(in_addr host, uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = host};
}

std::optional<in_addr> parse_host(std::string_view text) {
  in_addr host{};
  // inet_pton() needs a terminated string, which a string_view does not promise. It takes dotted
  // numbers only, so a host name gives nullopt.
  if (inet_pton(AF_INET, std::string{text}.c_str(), &host) != 1) return std::nullopt;
  return host;
}

std::string host_text(in_addr host) {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &host, text, sizeof text);
  return text;
}

std::optional<in_addr> local_broadcast_address() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return std::nullopt;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner{first, freeifaddrs};
  constexpr unsigned kWanted = IFF_UP | IFF_BROADCAST;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface is listed once for each of its addresses, of other families too, and may have
    // no broadcast address. The first match wins.
    if ((entry->ifa_flags & kWanted) == kWanted && entry->ifa_broadaddr &&
        entry->ifa_broadaddr->sa_family == AF_INET) {
      return reinterpret_cast<const Address*>(entry->ifa_broadaddr)->sin_addr;
    }
  }
  return std::nullopt;
}

Result<Descriptor> open_udp(uint16_t local_port, Broadcast broadcast) {
  Descriptor udp{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
  const Address local = make_address({INADDR_ANY}, local_port);
  if (!udp || bind(udp.get(), generic(local), sizeof local) != 0) return fail(QOR_COMMAND_FAILED);
  if (broadcast == Broadcast::Allowed) {
    // Without this option the system refuses to send to a broadcast address.
    QOR_CHECK(set_option(udp.get(), SOL_SOCKET, SO_BROADCAST, 1));
  }
  return udp;
}

Result<Descriptor> connect_tcp(const Address& remote, Milliseconds timeout) {
  // Non-blocking, so that connect() returns at once and `timeout` can bound the wait.
  Descriptor tcp{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
  if (!tcp) return fail(QOR_COMMAND_FAILED);
  if (connect(tcp.get(), generic(remote), sizeof remote) != 0) {
    int error = 0;
    socklen_t size = sizeof error;
    // Being writable says only that the attempt has ended. SO_ERROR says whether it succeeded.
    if (errno != EINPROGRESS || !wait_for(tcp.get(), POLLOUT, Deadline{timeout}) ||
        getsockopt(tcp.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
      return fail(QOR_COMMAND_FAILED);
    }
  }
  // Back to blocking, so that the send timeout below applies. Close-on-exec is a descriptor flag
  // and stays.
  if (fcntl(tcp.get(), F_SETFL, 0) != 0) return fail(QOR_COMMAND_FAILED);
  QOR_CHECK(set_option(tcp.get(), SOL_SOCKET, SO_SNDTIMEO, to_timeval(timeout)));
  // Every message is small and is waited for.
  QOR_CHECK(set_option(tcp.get(), IPPROTO_TCP, TCP_NODELAY, 1));
  return tcp;
}

Result<size_t> send(int socket, ByteView bytes, const Address& to) {
  for (;;) {
    // MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE that could end the
    // host.
    const ssize_t count =
        sendto(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL, generic(to), sizeof to);
    if (count >= 0) return static_cast<size_t>(count);
    if (errno != EINTR) return fail(QOR_COMMAND_FAILED);
  }
}

Result<Received> receive(int socket, ByteSpan buffer, const Deadline& deadline) {
  while (wait_for(socket, POLLIN, deadline)) {
    Address sender{};
    socklen_t size = sizeof sender;
    // A socket may look ready and still have nothing to read. MSG_DONTWAIT keeps that from
    // blocking past the deadline.
    const ssize_t count = recvfrom(socket, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&sender), &size);
    // A datagram brings its sender, so an empty one is still a message. On TCP the family stays 0,
    // and a count of 0 means that the peer has closed.
    if (count >= 0 && sender.sin_family == AF_INET) {
      return Received{static_cast<size_t>(count), sender};
    }
    if (count > 0) return Received{static_cast<size_t>(count), std::nullopt};
    if (count == 0 || (errno != EAGAIN && errno != EINTR)) return fail(QOR_COMMUNICATION_BREAK);
    // wait_for() reports a ready socket even after the deadline, so the loop needs its own end.
    if (deadline.passed()) break;
  }
  return fail(QOR_TIMEOUT_ERR);
}

// For plain blocking reads; receive() goes by its deadline instead.
Status set_receive_timeout(int socket, Milliseconds timeout) {
  return set_option(socket, SOL_SOCKET, SO_RCVTIMEO, to_timeval(timeout));
}

}  // namespace qor::net
