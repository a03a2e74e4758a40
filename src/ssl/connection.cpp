// The handshake and the data, over the application's socket.
#include <optional>

#include <qor/lowlevel/tls_context.h>
#include <qor/lowlevel/tls_handshake.h>

#include "ssl/io.hpp"

using namespace qor::ssl;

namespace {

// One read, and what it calls for. Gives the result with which the caller stops, if there is one.
std::optional<int> pump(tls_context* ssl, const Io& io, std::optional<int> when_closed = {}) {
  // Whatever comes after the server's close_notify would be dropped, so none of it is waited for.
  if (qor_tls_closed_by_server(ssl) == 1) return when_closed.value_or(0);
  uint8_t buffer[kBufferSize];
  const int received = receive(io, buffer, kBufferSize);
  if (received <= 0) return when_closed.value_or(received);
  if (received > kBufferSize) return QOR_TLS_FAILED;
  tls_consume_stream(ssl, buffer, received, io.check);
  const int sent = send_queue(io.socket, ssl);  // after a failure, that is the alert
  if (tls_is_broken(ssl)) return QOR_TLS_FAILED;
  if (sent < 0) return sent;
  return std::nullopt;
}

int finish_handshake(tls_context* ssl, const Io& io, std::optional<int> when_closed = {}) {
  while (tls_established(ssl) != 1) {
    if (const auto result = pump(ssl, io, when_closed)) return *result;
  }
  return 1;
}

}  // namespace

int SSL_connect(tls_context* ssl) {
  const Io* io = connected_io(ssl);
  if (!io || tls_is_broken(ssl)) return QOR_TLS_FAILED;
  if (const int queued = tls_client_connect(ssl); queued < 0) return queued;
  if (const int sent = send_queue(io->socket, ssl); sent < 0) return sent;
  return finish_handshake(ssl, *io);
}

int SSL_accept(tls_context* ssl) {
  const Io* io = connected_io(ssl);
  if (!io || tls_is_broken(ssl)) return QOR_TLS_FAILED;
  return finish_handshake(ssl, *io, QOR_TLS_BROKEN);
}

int SSL_read(tls_context* ssl, void* buffer, uint32_t size) {
  if (qor_tls_readable(ssl) <= 0) {
    const Io* io = connected_io(ssl);
    if (!io || tls_established(ssl) != 1) return QOR_TLS_FAILED;
    while (qor_tls_readable(ssl) == 0) {
      const auto result = pump(ssl, *io);
      if (result && qor_tls_readable(ssl) == 0) return *result;
    }
  }
  return tls_read(ssl, static_cast<uint8_t*>(buffer), size);
}

int SSL_write(tls_context* ssl, const void* bytes, uint32_t count) {
  const Io* io = connected_io(ssl);
  if (!io) return QOR_TLS_FAILED;
  const int taken = tls_write(ssl, static_cast<const uint8_t*>(bytes), count);
  if (taken <= 0) return taken;
  const int sent = send_queue(io->socket, ssl);
  return sent <= 0 ? sent : taken;
}

int SSL_pending(tls_context* ssl) { return qor_tls_readable(ssl); }

int SSL_get_error(tls_context* ssl, int /*result*/) {
  return ssl ? tls_is_broken(ssl) : QOR_TLS_FAILED;
}

int SSL_shutdown(tls_context* ssl) {
  const Io* io = connected_io(ssl);
  if (!io) return QOR_TLS_FAILED;
  tls_close_notify(ssl);
  send_queue(io->socket, ssl);
  return 0;
}
