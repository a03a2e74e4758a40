#include "ssl/io.hpp"

#include <cerrno>
#include <new>

#include <sys/socket.h>

#include <qor/lowlevel/tls_context.h>

namespace qor::ssl {

Io* find_io(tls_context* ssl) {
  void** slot = qor_tls_wrapper_slot(ssl);
  return slot ? static_cast<Io*>(*slot) : nullptr;
}

Io* find_or_make_io(tls_context* ssl) {
  void** slot = qor_tls_wrapper_slot(ssl);
  if (slot && !*slot) *slot = new (std::nothrow) Io;
  return find_io(ssl);
}

Io* connected_io(tls_context* ssl) {
  Io* io = find_io(ssl);
  return io && io->socket >= 0 ? io : nullptr;
}

int receive(const Io& io, uint8_t* buffer, int size) {
  if (io.receive) return io.receive(io.socket, buffer, size, 0);
  return static_cast<int>(recv(io.socket, buffer, size, 0));
}

int send_queue(int socket, tls_context* ssl) {
  const Io* io = find_io(ssl);
  const QOR_SSL_SEND own_send = io ? io->send : nullptr;
  uint32_t size = 0;
  const uint8_t* queue = tls_get_write_buffer(ssl, &size);

  uint32_t done = 0;
  int sent = 1;
  while (done < size && sent > 0) {
    sent = own_send ? own_send(socket, queue + done, size - done, 0)
                    : static_cast<int>(send(socket, queue + done, size - done, MSG_NOSIGNAL));
    if (sent > 0) done += sent;
  }
  if (sent < 0 && !own_send && (errno == EAGAIN || errno == EINTR)) {
    qor_tls_buffer_drop(ssl, done);
  } else {
    tls_buffer_clear(ssl);
  }
  return sent > 0 ? static_cast<int>(done) : sent;
}

}  // namespace qor::ssl

int _tls_ssl_private_send_pending(int socket, tls_context* ssl) {
  return ssl ? qor::ssl::send_queue(socket, ssl) : QOR_TLS_FAILED;
}

int _private_tls_safe_read(tls_context* ssl, uint8_t* buffer, int size) {
  const qor::ssl::Io* io = qor::ssl::connected_io(ssl);
  return io && buffer && size >= 0 ? qor::ssl::receive(*io, buffer, size) : QOR_TLS_FAILED;
}
