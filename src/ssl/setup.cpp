// Making a context, and its settings.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <qor/lowlevel/tls_certificates.h>
#include <qor/lowlevel/tls_context.h>

#include "ssl/io.hpp"

using namespace qor::ssl;

namespace {

constexpr uint16_t kTls12 = 0x0303;

void release(tls_context* ssl) {
  delete find_io(ssl);
  tls_destroy_context(ssl);
}

}  // namespace

int SSL_library_init() { return 1; }
int SSLv3_client_method() { return 0; }
int SSLv3_server_method() { return 1; }
void SSL_load_error_strings() {}
void OpenSSL_add_all_algorithms() {}
void OpenSSL_add_all_ciphers() {}
void OpenSSL_add_all_digests() {}
void EVP_cleanup() {}

tls_context* SSL_CTX_new(int /*method*/) { return tls_create_context(kTls12); }
void SSL_free(tls_context* ssl) { release(ssl); }
void SSL_CTX_free(tls_context* ssl) { release(ssl); }

int SSL_set_fd(tls_context* ssl, int socket) {
  if (!ssl) return 0;
  Io* io = find_or_make_io(ssl);
  if (!io) return QOR_TLS_NO_MEMORY;
  io->socket = socket;
  return 1;
}

int SSL_set_io(tls_context* ssl, QOR_SSL_RECEIVE receive, QOR_SSL_SEND send) {
  if (!ssl) return QOR_TLS_FAILED;
  Io* io = find_or_make_io(ssl);
  if (!io) return QOR_TLS_NO_MEMORY;
  io->receive = receive;
  io->send = send;
  return 0;
}

void* SSL_set_userdata(tls_context* ssl, void* data) {
  Io* io = find_or_make_io(ssl);
  return io ? std::exchange(io->user_data, data) : nullptr;
}

void* SSL_userdata(tls_context* ssl) {
  const Io* io = find_io(ssl);
  return io ? io->user_data : nullptr;
}

void SSL_CTX_set_verify(tls_context* ssl, int mode, QOR_TLS_CHAIN_CHECK check) {
  Io* io = find_or_make_io(ssl);
  if (!io) return;
  // Whoever asks for verification and names no function does not mean "accept anything".
  io->check = mode == 0 ? nullptr : check ? check : tls_default_verify;
}

void error(const char* message) {
  std::perror(message);
  std::exit(EXIT_FAILURE);
}
