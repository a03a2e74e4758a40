// The running hash of the handshake messages.
#pragma once

#include "crypto/hash.hpp"

namespace qor::tls {

// Both hashes run, because the first message is out before the server has chosen between them.
class HandshakeHash {
 public:
  void update(ByteView message) {
    sha256_.update(message);
    sha384_.update(message);
  }

  Bytes digest(crypto::Hash hash) const {
    return (hash == crypto::Hash::Sha384 ? sha384_ : sha256_).digest();
  }

 private:
  crypto::Hasher sha256_{crypto::Hash::Sha256};
  crypto::Hasher sha384_{crypto::Hash::Sha384};
};

}  // namespace qor::tls
