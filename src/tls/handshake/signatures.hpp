// The signatures of a handshake (RFC 5246, 4.7), all of them RSASSA-PKCS1-v1_5.
#pragma once

#include "base/byte_reader.hpp"
#include "crypto/public_key.hpp"
#include "tls/context.hpp"

namespace qor::tls {

// HashAlgorithm of RFC 5246, 7.4.1.4.1, and a number of our own for the pair that TLS 1.0 signs.
enum HashId : uint8_t {
  kMd5 = 1,
  kSha1 = 2,
  kSha256 = 4,
  kSha384 = 5,
  kSha512 = 6,
  kMd5Sha1 = 255
};

inline constexpr uint8_t kRsaSignature = 1;

struct Signed {
  uint8_t hash_id;
  uint8_t algorithm;
  ByteView signature;  // never empty
};

Result<Signed> read_signed(ByteReader& bytes);

// The DigestInfo (RFC 8017, 9.2) of the data: what a private key signs.
Result<Bytes> digest_info(uint32_t hash_id, ByteView data);

// With our RSA key.
Result<Bytes> sign(const Context& context, uint32_t hash_id, ByteView data);

// Of the peer's first certificate.
Result<crypto::PublicKey> peer_key(const Context& context);
bool peer_has_signed(const Context& context, uint32_t hash_id, ByteView signature, ByteView data);

}  // namespace qor::tls
