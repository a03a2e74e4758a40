// HMAC (RFC 2104).
#pragma once

#include "crypto/hash.hpp"

namespace qor::crypto {

// Keyed once, for any number of messages.
class Hmac {
 public:
  Hmac(Hash algorithm, ByteView key);

  size_t size() const { return size_; }
  Hmac& update(ByteView data);
  // The MAC of the data since the last finish().
  Bytes finish();

 private:
  size_t size_;
  OpaqueHandle context_;
};

inline Bytes hmac(Hash algorithm, ByteView key, ByteView data) {
  return Hmac{algorithm, key}.update(data).finish();
}

}  // namespace qor::crypto
