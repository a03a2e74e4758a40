// Message digests.
#pragma once

#include <optional>

#include "base/bytes.hpp"
#include "crypto/handle.hpp"

namespace qor::crypto {

// The values are the algorithm numbers of the C API.
enum class Hash : uint8_t { Sha1, Sha256, Sha384, Sha512, Sha224, Sha512_224, Sha512_256, Md5 };

inline constexpr size_t kHashCount = 8;

constexpr std::optional<Hash> hash_from_number(uint32_t number) {
  if (number >= kHashCount) return std::nullopt;
  return static_cast<Hash>(number);
}

constexpr size_t digest_size(Hash algorithm) {
  constexpr std::array<uint8_t, kHashCount> kSizes{20, 32, 48, 64, 28, 28, 32, 16};
  return kSizes[static_cast<size_t>(algorithm)];
}

Bytes hash(Hash algorithm, ByteView data);
// `digest` must have the algorithm's size.
void hash_into(Hash algorithm, ByteView data, ByteSpan digest);
// The digest, in a buffer of the algorithm's size that the caller of the C API releases.
uint8_t* hash_to_heap(Hash algorithm, ByteView data);

// A digest of data that comes in pieces. A copy carries on from the same point.
class Hasher {
 public:
  explicit Hasher(Hash algorithm);
  Hasher(const Hasher& other);
  Hasher(Hasher&&) = default;
  Hasher& operator=(const Hasher& other) { return *this = Hasher{other}; }
  Hasher& operator=(Hasher&&) = default;

  Hasher& update(ByteView data);
  // The digest of everything so far. More data may follow.
  Bytes digest() const;

 private:
  Hash algorithm_;
  OpaqueHandle context_;
};

}  // namespace qor::crypto
