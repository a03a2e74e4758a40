// The glue to libcrypto, for the source files of this folder only.
#pragma once

#include <memory>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "crypto/hash.hpp"

namespace qor::crypto {

template <auto Free>
struct Release {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Release<Free>>;

// For calls that no input can make fail: only a lack of memory or a broken installation does. The
// guard of the export turns the exception into its failure value.
inline void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("libcrypto failed");
}

template <class T>
T* required(T* object) {
  require(object != nullptr);
  return object;
}

// Gives a libcrypto object to a header's OpaqueHandle, which releases it with `Free`.
template <auto Free, class T>
OpaqueHandle opaque(T* object) {
  return {object, [](void* it) { Free(static_cast<T*>(it)); }};
}

// Keeps what bad input adds to libcrypto's error queue from a host that uses libcrypto itself.
class ErrorScope {
 public:
  ErrorScope() { ERR_set_mark(); }
  ErrorScope(const ErrorScope&) = delete;
  ErrorScope& operator=(const ErrorScope&) = delete;
  ~ErrorScope() { ERR_pop_to_mark(); }
};

// Fetched once for the process: a fetch takes a lock that all threads share.
const EVP_MD* backend_digest(Hash algorithm);

}  // namespace qor::crypto
