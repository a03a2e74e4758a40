// AES and DES on whole blocks. Padding is the protocol's business.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"
#include "crypto/handle.hpp"

namespace qor::crypto {

inline constexpr size_t kAesBlockSize = 16;
inline constexpr size_t kDesBlockSize = 8;

// A key, prepared on first use and then kept prepared. One thread may use an object at a time.
//
// A key, an IV or data of the wrong size is QOR_PARAMETERS_ERROR.
class BlockCipher {
 public:
  // 16, 24 or 32 bytes.
  static Result<BlockCipher> aes(ByteView key);
  static BlockCipher aes128(FixedView<16> key);
  // 8 bytes for DES, 16 for 2K3DES, 24 for 3K3DES. Parity bits are ignored.
  static Result<BlockCipher> des(ByteView key);

  BlockCipher(const BlockCipher& other) : BlockCipher(other.kind_, other.key_) {}
  BlockCipher(BlockCipher&&) = default;
  BlockCipher& operator=(const BlockCipher& other) { return *this = BlockCipher{other}; }
  BlockCipher& operator=(BlockCipher&&) = default;

  size_t block_size() const { return kind_ == Kind::Des3 ? kDesBlockSize : kAesBlockSize; }

  Result<Bytes> encrypt_ecb(ByteView data) const { return apply(kEcbEncrypt, data, {}); }
  Result<Bytes> decrypt_ecb(ByteView data) const { return apply(kEcbDecrypt, data, {}); }

  // No IV means an IV of zeros.
  Result<Bytes> encrypt_cbc(ByteView data, ByteView iv = {}) const {
    return apply(kCbcEncrypt, data, iv);
  }
  Result<Bytes> decrypt_cbc(ByteView data, ByteView iv = {}) const {
    return apply(kCbcDecrypt, data, iv);
  }

  // CBC that leaves the last cipher block in `iv`, for the next message to go on from.
  Result<Bytes> encrypt_chained(ByteView data, ByteSpan iv) const;
  Result<Bytes> decrypt_chained(ByteView data, ByteSpan iv) const;

 private:
  enum class Kind : uint8_t { Aes128, Aes192, Aes256, Des3 };
  enum Operation : uint8_t { kEcbEncrypt, kEcbDecrypt, kCbcEncrypt, kCbcDecrypt };

  BlockCipher(Kind kind, ByteView key);
  const OpaqueHandle& prepared(Operation operation) const;
  Result<Bytes> apply(Operation operation, ByteView data, ByteView iv) const;

  Kind kind_;
  Secret<32> key_;
  mutable std::array<OpaqueHandle, 4> contexts_{no_handle(), no_handle(), no_handle(), no_handle()};
};

}  // namespace qor::crypto
