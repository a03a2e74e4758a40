// Real TLS servers, as child processes with their built-in settings. Each has the certificate of
// server(), answers a GET with a page about the connection, and trusts root() for clients.
#pragma once

#include <sys/types.h>

#include "support/scratch.hpp"

namespace qor::test {

// Also the folder of root.pem, server.pem, server.key, client.pem and client.key.
class TlsProgram : public Scratch {
 public:
  enum class Kind { Openssl, Gnutls };

  // Returns once it listens. `options` go through the shell.
  explicit TlsProgram(Kind kind, const std::string& options = "");
  ~TlsProgram();

  // The system has chosen it, so no other test can have it.
  std::uint16_t port() const { return port_; }

 private:
  pid_t child_ = 0;
  std::uint16_t port_ = 0;
};

}  // namespace qor::test
