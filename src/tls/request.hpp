// One HTTPS GET request, with the process-wide credentials.
#pragma once

#include "base/clock.hpp"
#include "base/settings.hpp"
#include "tls/context.hpp"

namespace qor::tls {

inline constexpr size_t kMaxResponseSize = 8191;

struct Request {
  std::string_view host;
  std::string_view path;
  uint16_t port = 0;
  // For the connection, for the handshake, and for each further piece of the response.
  Milliseconds timeout{settings::tls_timeout_ms};
};

struct Outcome {
  Status status;
  std::optional<Bytes> response;  // after a failed handshake: there, but empty
};

Outcome https_get(const Request& request);

// Writes the output queue to a blocking socket, and empties it. Gives 0, or what send() gave.
int send_pending(int socket, Context& context);

}  // namespace qor::tls
