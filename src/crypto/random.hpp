// Random bytes that are fit for keys and challenges.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::crypto {

// CRYPTO_SUBSYS_NOT_INITIALIZED when the system has no entropy to give.
Status fill_random(ByteSpan bytes);

template <size_t N>
Result<Secret<N>> random_bytes() {
  Secret<N> bytes;
  QOR_CHECK(fill_random(bytes));
  return bytes;
}

// For tests: while it lives, its thread draws these bytes first. No export leads here.
class InjectedRandom {
 public:
  explicit InjectedRandom(ByteView bytes);
  InjectedRandom(const InjectedRandom&) = delete;
  InjectedRandom& operator=(const InjectedRandom&) = delete;
  ~InjectedRandom();

 private:
  Bytes bytes_;
};

}  // namespace qor::crypto
