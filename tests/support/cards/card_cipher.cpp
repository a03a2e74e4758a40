/*
 * Gives the card models their ciphers and checksums. Encryption, decryption and the altered
 * cryptogram all pass through cbc(), which works on whole blocks without padding; the overloads
 * differ in whether the IV starts at zeros or is carried from call to call. The free functions
 * compute CRCs and rearrange, combine or pad bytes.
 */
#include "support/cards/card_cipher.hpp"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>
#include <zlib.h>

#include "support/firmware.hpp"

namespace qor::test {

// Stretches the key to three parts: 8 bytes K become K K K, which equals single DES, and 16 bytes
// K1 K2 become K1 K2 K1.
CardCipher CardCipher::des(Data key) {
  const Data first = slice(key, 0, 8);
  while (key.size() < 24) key = key + first;
  return {false, key};
}

Data CardCipher::cbc(const Data& input, Data iv, bool encrypting) const {
  // An empty IV grows to a block of zeros.
  iv.resize(block_size());
  Data output(input.size());
  int written = 0;
  EVP_CIPHER_CTX* const context = EVP_CIPHER_CTX_new();
  const bool done = EVP_CipherInit_ex2(context, EVP_get_cipherbyname(name()), key_.data(),
                                       iv.data(), encrypting, nullptr) &&
                    EVP_CIPHER_CTX_set_padding(context, 0) &&
                    EVP_CipherUpdate(context, output.data(), &written, input.data(),
                                     static_cast<int>(input.size()));
  EVP_CIPHER_CTX_free(context);
  // With padding off, an incomplete last block is not written, so the count falls short of the
  // input. The context is already freed when this throws.
  if (!done || written != std::ssize(input)) throw std::runtime_error("not whole blocks");
  return output;
}

Data CardCipher::encrypt(const Data& plain) const { return cbc(plain, {}, true); }
Data CardCipher::decrypt(const Data& cryptogram) const { return cbc(cryptogram, {}, false); }

Data CardCipher::encrypt(const Data& plain, Data& iv) const {
  Data cryptogram = cbc(plain, iv, true);
  iv = copy(DataView{cryptogram}.last(block_size()));
  return cryptogram;
}

Data CardCipher::decrypt(const Data& cryptogram, Data& iv) const {
  Data plain = cbc(cryptogram, iv, false);
  // The next IV comes from the cryptogram, as when encrypting, so both ends of a session stay in
  // step.
  iv = copy(DataView{cryptogram}.last(block_size()));
  return plain;
}

Data CardCipher::recover(const Data& cryptogram) const {
  Data plain, previous;
  for (std::size_t at = 0; at < cryptogram.size(); at += block_size()) {
    const Data block = slice(cryptogram, at, block_size());
    // The host sends C = D(P ^ previous C), so E(C) ^ previous C gives P. `previous` is empty for
    // the first block, and exclusive_or() then changes nothing, as with an IV of zeros.
    plain = plain + exclusive_or(encrypt(block), previous);
    previous = block;
  }
  return plain;
}

Data CardCipher::cmac(const Data& message, const Data& iv) const {
  // libcrypto starts from zeros. A block in front that enciphers to the IV has the same effect.
  const Data input = iv.empty() ? message : decrypt(iv) + message;
  Data mac(block_size());
  if (!EVP_Q_mac(nullptr, "CMAC", nullptr, name(), nullptr, key_.data(), key_.size(), input.data(),
                 input.size(), mac.data(), mac.size(), nullptr)) {
    throw std::runtime_error("no CMAC");
  }
  return mac;
}

Data CardCipher::with_last_byte_changed(const Data& cryptogram, const Data& iv) const {
  Data plain = cbc(cryptogram, iv, false);
  // Changes the plain text and enciphers again, so only the last block differs and it still
  // deciphers to the rest unchanged. There must be at least one block.
  plain.back() ^= 0x01;
  return cbc(plain, iv, true);
}

Data crc_a(const Data& data) {
  std::uint32_t crc = 0x6363;
  for (const std::uint8_t byte : data) {
    crc ^= byte;
    // Works from the lowest bit up, and the result goes out low byte first. No data gives 63 63.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? crc >> 1 ^ 0x8408 : crc >> 1;
  }
  return le_bytes(crc, 2);
}

Data jam_crc32(const Data& data) {
  // zlib inverts its result at the end, and this undoes it: no data gives FF FF FF FF.
  return le_bytes(~static_cast<std::uint32_t>(crc32_z(0, data.data(), data.size())), 4);
}

Data rotated(const Data& data, std::size_t count) {
  // 01 02 03 04 rotated by 1 is 02 03 04 01. `count` must not exceed the size.
  return slice(data, count, data.size() - count) + slice(data, 0, count);
}

Data exclusive_or(Data left, const Data& right) {
  for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) left[i] ^= right[i];
  return left;
}

Data zero_padded(Data data, std::size_t block_size) {
  while (data.size() % block_size != 0) data.push_back(0);
  return data;
}

}  // namespace qor::test
