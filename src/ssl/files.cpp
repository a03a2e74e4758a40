// Certificates, keys and roots from files.
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <qor/lowlevel/tls_certificates.h>

#include "ssl/io.hpp"

using namespace qor::ssl;

namespace {

// Never one of the standard descriptors, which a host with a closed stream gives out next. Read
// without a stream, so that no copy of a key is left in a buffer of the C library.
int read_start(const char* path, uint8_t* buffer, int size) {
  int fd = path && buffer && size > 0 ? open(path, O_RDONLY | O_CLOEXEC) : -1;
  if (fd >= 0 && fd <= STDERR_FILENO) {
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    fd = moved;
  }
  if (fd < 0) return 0;
  int count = 0;
  while (count < size) {
    const ssize_t got = read(fd, buffer + count, size - count);
    if (got > 0) {
      count += static_cast<int>(got);
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(fd);
  return count;
}

// Hands the first `limit` bytes of a file to `load`, and wipes them.
template <class Load>
int load_file(const char* path, int limit, Load load) {
  const std::unique_ptr<uint8_t[]> buffer{new (std::nothrow) uint8_t[limit]};
  if (!buffer) return QOR_TLS_NO_MEMORY;
  const int count = read_start(path, buffer.get(), limit);
  const int result = load(buffer.get(), count);
  explicit_bzero(buffer.get(), count);
  return result;
}

}  // namespace

int SSL_CTX_root_ca(tls_context* ssl, const char* path) {
  struct stat file {};
  if (!ssl || !path || stat(path, &file) != 0 || file.st_size <= 0 || file.st_size > INT_MAX) {
    return QOR_TLS_FAILED;
  }
  const int size = static_cast<int>(file.st_size);
  const int roots = load_file(path, size, [&](const uint8_t* pem, int count) {
    return count == size ? tls_load_root_certificates(ssl, pem, count) : QOR_TLS_FAILED;
  });
  if (roots <= 0) return roots;
  Io* io = find_or_make_io(ssl);
  if (!io) return QOR_TLS_NO_MEMORY;
  if (!io->check) io->check = tls_default_verify;
  return roots;
}

int SSL_CTX_use_certificate_file(tls_context* ssl, const char* path) {
  return load_file(path, kBufferSize, [ssl](const uint8_t* pem, int count) {
    return count > 0 ? tls_load_certificates(ssl, 1, pem, count) : 0;
  });
}

int SSL_CTX_use_PrivateKey_file(tls_context* ssl, const char* path) {
  return load_file(path, kBufferSize, [ssl](const uint8_t* pem, int count) {
    return count > 0 ? tls_load_private_key(ssl, pem, count) : 0;
  });
}

int SSL_CTX_check_private_key(tls_context* ssl) { return qor_tls_has_private_key(ssl); }

int _private_tls_read_from_file(const char* path, uint8_t* buffer, int size) {
  return read_start(path, buffer, size);
}
