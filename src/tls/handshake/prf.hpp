// The pseudo-random function of TLS.
#pragma once

#include "crypto/hash.hpp"

namespace qor::tls {

// The pieces of a seed, in order.
struct Seed {
  ByteView label;
  ByteView first;
  ByteView second;
};

// XORs the P_hash stream (RFC 5246, 5) into `output`.
void mix_p_hash(crypto::Hash hash, ByteView secret, const Seed& seed, ByteSpan output);

// Version 1.2 runs on `hash`; the others on MD5 and SHA-1 together (RFC 2246, 5).
Bytes prf(uint16_t version, crypto::Hash hash, ByteView secret, const Seed& seed, size_t size);

}  // namespace qor::tls
