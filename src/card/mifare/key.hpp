// How the reader authenticates to a MIFARE card: with which key of the sector, and from where.
#pragma once

#include "core/frame.hpp"

namespace qor::mifare {

// Auth modes.
inline constexpr uint8_t kKeyA = 0x60;
inline constexpr uint8_t kKeyB = 0x61;
inline constexpr uint8_t kAesKeyA = 0x80;
inline constexpr uint8_t kAesKeyB = 0x81;
inline constexpr uint8_t kAesModeCode = 0x02;  // kAesKeyA, as the reader numbers it

inline constexpr size_t kCrypto1KeySize = 6;
inline constexpr size_t kAesKeySize = 16;

bool is_auth_mode(uint8_t mode);

// A command with its authentication: the intro's parameters, and key bytes for the block.
struct KeyedCommand {
  Request request;
  ByteView key;
};

// Any Key can be made. One with an unknown auth mode, or with bytes of the wrong size, makes the
// operation fail with QOR_PARAMETERS_ERROR before anything is sent.
class Key {
 public:
  static Key in_reader(uint8_t mode, uint8_t index);
  static Key in_sam(uint8_t mode, uint8_t index);
  // The reader chooses among its keys.
  static Key akm1(uint8_t mode) { return automatic(mode, 0x20); }
  static Key akm2(uint8_t mode) { return automatic(mode, 0x40); }
  static Key automatic(uint8_t mode, uint8_t akm_bits);
  // 16 bytes for kAesKeyA and kAesKeyB, else 6.
  static Key given(uint8_t mode, ByteView bytes);

  // The result refers to this key's bytes.
  Result<KeyedCommand> command(Command code) const;

  // Of the keys in a trailer that is written under this key.
  size_t new_key_size() const { return aes_trailers_ ? kAesKeySize : kCrypto1KeySize; }

 private:
  Key(uint8_t mode, uint8_t par0, uint8_t par1, bool aes_trailers)
      : valid_(is_auth_mode(mode)), par0_(par0), par1_(par1), aes_trailers_(aes_trailers) {}

  bool valid_;
  uint8_t par0_;
  uint8_t par1_;
  bool aes_trailers_;
  Bytes bytes_;
};

}  // namespace qor::mifare
