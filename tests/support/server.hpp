// Serves a device on a thread of its own, over a pseudo-terminal or a loopback socket.
#pragma once

#include <atomic>
#include <thread>

#include <netinet/in.h>

#include "support/device.hpp"

namespace qor::test {

class Server {
 public:
  enum class Link { Pty, Udp, Tcp };

  // Sockets listen on `host`; port 0 lets the system choose.
  Server(Device& device, Link link, const char* host = "127.0.0.1", std::uint16_t port = 0);
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  ~Server();

  // The port name and port interface for ReaderOpenEx().
  const char* port_name() const { return port_name_.c_str(); }
  std::uint32_t port_interface() const;

  // As if the cable were pulled.
  void unplug();

 private:
  void open_pty();
  void open_socket(const char* host, std::uint16_t port);
  void serve();
  void take_input();

  Device& device_;
  Link link_;
  std::string port_name_;
  int stop_ = -1;
  int listener_ = -1;  // TCP: accepts. Pty: the slave side, held so that the line stays up
  int line_ = -1;      // guarded by the device's lock
  sockaddr_in peer_{};
  std::thread thread_;
};

// A pseudo-terminal has no RTS line to reset a reader with.
inline constexpr const char* kNoReset = "UNIT_OPEN_RESET_DISABLE";

}  // namespace qor::test
