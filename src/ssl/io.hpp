// What the wrapper adds to a tls_context. This library uses nothing of libqor but its exports.
#pragma once

#include <qor/ssl/wrapper.h>

namespace qor::ssl {

inline constexpr int kBufferSize = 65535;

struct Io {
  int socket = 0;  // negative for none
  QOR_TLS_CHAIN_CHECK check = nullptr;
  QOR_SSL_RECEIVE receive = nullptr;
  QOR_SSL_SEND send = nullptr;
  void* user_data = nullptr;
};

// Each of these is null for a null context.
Io* find_io(tls_context* ssl);
Io* find_or_make_io(tls_context* ssl);
// Only if it has a socket.
Io* connected_io(tls_context* ssl);

int receive(const Io& io, uint8_t* buffer, int size);
int send_queue(int socket, tls_context* ssl);

}  // namespace qor::ssl
