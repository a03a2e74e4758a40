// The cryptography of the secure-card models, straight from libcrypto.
#pragma once

#include "support/data.hpp"

namespace qor::test {

class CardCipher {
 public:
  static CardCipher aes(Data key) { return {true, std::move(key)}; }
  // 8, 16 or 24 bytes.
  static CardCipher des(Data key);

  std::size_t block_size() const { return aes_ ? 16 : 8; }

  // CBC. `iv` may be empty for zeros, and ends as the last cipher block.
  Data encrypt(const Data& plain, Data& iv) const;
  Data decrypt(const Data& cryptogram, Data& iv) const;
  Data encrypt(const Data& plain) const;
  Data decrypt(const Data& cryptogram) const;
  // How a card that can only encipher undoes the host's deciphering "send mode".
  Data recover(const Data& cryptogram) const;

  Data cmac(const Data& message, const Data& iv = {}) const;

  // The cryptogram, in CBC from `iv`, of what `cryptogram` holds with its last byte changed.
  Data with_last_byte_changed(const Data& cryptogram, const Data& iv = {}) const;

 private:
  CardCipher(bool aes, Data key) : aes_(aes), key_(std::move(key)) {}
  const char* name() const { return aes_ ? "AES-128-CBC" : "DES-EDE3-CBC"; }
  Data cbc(const Data& input, Data iv, bool encrypting) const;

  bool aes_;
  Data key_;
};

Data crc_a(const Data& data);
Data jam_crc32(const Data& data);

Data rotated(const Data& data, std::size_t count = 1);
// As long as `left`.
Data exclusive_or(Data left, const Data& right);
Data zero_padded(Data data, std::size_t block_size);

}  // namespace qor::test
