/*
 * Connects a Device to a pseudo-terminal, a UDP socket or a TCP socket. The constructor opens the
 * line, gives the device a function that writes to it, and starts a thread. That thread waits in
 * serve() for input, a new connection or the stop event, and hands input to the device under the
 * device's lock. unplug() ends the thread before it closes the descriptors that the thread waits
 * on.
 */
#include "support/server.hpp"

#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

namespace qor::test {
namespace {

int checked(int result) {
  // errno is read here, so the call being checked must be the last one made.
  if (result < 0) throw std::system_error{errno, std::generic_category()};
  return result;
}

// A test may close a standard descriptor to see that the library never takes its number. The
// connection accepted meanwhile must not take it either.
int above_standard_streams(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  // This picks the lowest free number from 3 up. The low number is given back afterwards.
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(fd);
  return moved;
}

void close_once(int& fd) {
  // The -1 left behind makes a second call do nothing, and poll() skips negative descriptors.
  if (fd >= 0) close(std::exchange(fd, -1));
}

}  // namespace

Server::Server(Device& device, Link link, const char* host, std::uint16_t port)
    : device_(device), link_(link), stop_(checked(eventfd(0, EFD_CLOEXEC))) {
  link == Link::Pty ? open_pty() : open_socket(host, port);
  // line_ is looked up at each send, so answers follow a newer TCP connection. Without a
  // connection the write fails and the bytes are lost, as on a loose cable. MSG_NOSIGNAL keeps a
  // closed connection from raising SIGPIPE.
  device_.connect([this](DataView data) {
    const auto* peer = reinterpret_cast<sockaddr*>(&peer_);
    [[maybe_unused]] const auto sent =
        link_ == Link::Pty
            ? write(line_, data.data(), data.size())
            : sendto(line_, data.data(), data.size(), MSG_NOSIGNAL, peer, sizeof peer_);
  });
  // The thread starts last, as it uses the descriptors and the device set up above.
  thread_ = std::thread{&Server::serve, this};
}

Server::~Server() { unplug(); }

std::uint32_t Server::port_interface() const {
  return link_ == Link::Pty ? 1 : link_ == Link::Udp ? 'U' : 'T';
}

void Server::unplug() {
  // The destructor comes here again after an explicit call, and finds the thread already joined.
  if (!thread_.joinable()) return;
  eventfd_write(stop_, 1);
  thread_.join();
  device_.connect(nullptr);
  for (int* fd : {&line_, &listener_, &stop_}) close_once(*fd);
}

void Server::open_pty() {
  line_ = checked(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  checked(unlockpt(line_));
  port_name_ = ptsname(line_);
  listener_ = checked(open(port_name(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  termios raw{};
  checked(tcgetattr(listener_, &raw));
  // Without raw mode the terminal would echo bytes and translate line ends. The settings belong to
  // the terminal, so they also hold for whoever opens it by name.
  cfmakeraw(&raw);
  checked(tcsetattr(listener_, TCSANOW, &raw));
}

void Server::open_socket(const char* host, std::uint16_t port) {
  const bool tcp = link_ == Link::Tcp;
  const int fd = checked(socket(AF_INET, (tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0));
  (tcp ? listener_ : line_) = fd;
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(host)}};
  socklen_t size = sizeof address;
  checked(bind(fd, reinterpret_cast<sockaddr*>(&address), size));
  // With port 0 the number is known once bind() has chosen it, so it is read back for the port
  // name.
  checked(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size));
  if (tcp) {
    const int on = 1;
    // Linux passes this on to accepted sockets, so short answers are not held back to be merged.
    checked(setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on));
    checked(listen(fd, 16));
  }
  port_name_ = std::string{host} + ":" + std::to_string(ntohs(address.sin_port));
}

void Server::serve() {
  for (;;) {
    // The third slot is -1 except for TCP, since a pseudo-terminal's listener_ is its slave side
    // and must not be read here.
    pollfd waits[] = {
        {stop_, POLLIN}, {line_, POLLIN}, {link_ == Link::Tcp ? listener_ : -1, POLLIN}};
    if (poll(waits, std::size(waits), -1) < 0) continue;
    if (waits[0].revents != 0) return;
    const auto held = device_.lock();
    if (waits[1].revents != 0) {
      take_input();
    } else {
      close_once(line_);  // the newest connection wins
      line_ = above_standard_streams(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
    }
  }
}

void Server::take_input() {
  std::uint8_t data[4096];
  // recvfrom() overwrites both the size and peer_, so UDP answers go to the latest sender.
  socklen_t size = sizeof peer_;
  const auto count = link_ == Link::Udp ? recvfrom(line_, data, sizeof data, 0,
                                                   reinterpret_cast<sockaddr*>(&peer_), &size)
                                        : read(line_, data, sizeof data);
  if (count > 0) {
    device_.receive({data, static_cast<std::size_t>(count)});
  } else if (link_ == Link::Tcp) {
    // The client has closed or reset the connection. Left open, the line would wake poll() again
    // and again.
    close_once(line_);
  }
}

}  // namespace qor::test
