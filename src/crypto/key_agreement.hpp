// Ephemeral Diffie-Hellman keys. Numbers are unsigned and big-endian. A group, curve or peer value
// that fails its check is QOR_PARAMETERS_ERROR.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"
#include "crypto/curve.hpp"
#include "crypto/handle.hpp"

namespace qor::crypto {

// The size of a number, leading zeros aside.
size_t bit_length(ByteView number);

// In a prime field. The numbers that it gives have no leading zeros.
struct DhKey {
  // Keeps a peer from choosing a group that takes minutes.
  static constexpr size_t kMaxBits = 8192;

  // The private value is `private_size` random bytes.
  static Result<DhKey> generate(ByteView prime, ByteView generator, size_t private_size);
  Result<Bytes> agree(ByteView peer_value) const;

  Bytes private_value;
  Bytes public_value;
  Bytes prime;
  Bytes generator;
};

class EcdhKey {
 public:
  static Result<EcdhKey> generate(Curve curve);

  // Uncompressed (SEC 1, 2.3.3).
  Bytes public_point() const;
  // The x-coordinate of the shared point.
  Result<Bytes> agree(ByteView peer_point) const;

 private:
  explicit EcdhKey(OpaqueHandle key) : key_(std::move(key)) {}

  OpaqueHandle key_;
};

}  // namespace qor::crypto
