// AES-GCM (NIST SP 800-38D) with 96-bit nonces and full-length tags.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"
#include "crypto/handle.hpp"

namespace qor::crypto {

// Keyed once, for any number of messages.
class AesGcm {
 public:
  static constexpr size_t kNonceSize = 12;
  static constexpr size_t kTagSize = 16;
  using Nonce = FixedView<kNonceSize>;

  // QOR_PARAMETERS_ERROR unless the key has 16 or 32 bytes.
  static Result<AesGcm> make(ByteView key);

  // `sealed` is kTagSize longer than `plain`: the ciphertext, and then the tag.
  void seal(Nonce nonce, ByteView associated, ByteView plain, ByteSpan sealed);
  // False when the tag is wrong. What `plain` holds must then not be used.
  [[nodiscard]] bool open(Nonce nonce, ByteView associated, ByteView sealed, ByteSpan plain);

 private:
  explicit AesGcm(OpaqueHandle context) : context_(std::move(context)) {}

  OpaqueHandle context_;
};

}  // namespace qor::crypto
