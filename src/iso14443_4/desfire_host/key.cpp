/*
 * Builds keys in the layout a card stores, keeps DES-family versions in the low bits of the key
 * bytes, and derives session keys from two nonces. cipher() and cmac() put the stored bytes to
 * work, the latter with cached subkeys when generate_subkeys() has run.
 */
#include "iso14443_4/desfire_host/key.hpp"

#include "base/byte_writer.hpp"
#include "crypto/compare.hpp"

namespace qor::desfire_host {
namespace {

constexpr size_t kDesKeySize = 8;

void set_low_bit(uint8_t& byte, bool bit) { byte = low_byte((byte & 0xFE) | (bit ? 1 : 0)); }

}  // namespace

Key::Key(KeyType type, ByteView value) : type_(type) {
  copy_bytes(value, bytes_);
  // Two equal halves make two-key triple DES act as single DES, so material() can give 16 bytes
  // here too.
  if (type == KeyType::Des) copy_bytes(value, ByteSpan{bytes_}.subspan(kDesKeySize));
}

Key Key::des(FixedView<8> value) {
  Key key = des_with_version(value);
  key.set_parity_version(0);
  return key;
}

Key Key::des2k(FixedView<16> value) {
  Key key = des2k_with_version(value);
  key.set_parity_version(0);
  return key;
}

Key Key::des3k(FixedView<24> value) {
  Key key = des3k_with_version(value);
  // Only the first eight bytes carry the version that parity_version() reads; the other sixteen
  // keep their low bits.
  for (size_t i = 0; i < kDesKeySize; ++i) set_low_bit(key.bytes_[i], false);
  return key;
}

Key Key::aes(FixedView<16> value, uint8_t version) {
  Key key{KeyType::Aes, value};
  key.aes_version_ = version;
  return key;
}

Key Key::as_on_card() const {
  const auto first_half = material().first<kDesKeySize>();
  // The comparison includes the low bits, so a key from des2k(), whose halves differ there, stays
  // 2K3DES.
  const bool single = type_ == KeyType::Des2K &&
                      crypto::constant_time_equal(first_half, material().last<kDesKeySize>());
  return single ? des_with_version(first_half) : *this;
}

Key Key::session_key(ByteView rnd_a, ByteView rnd_b) const {
  const auto interleaved = [&](std::initializer_list<size_t> offsets) {
    ByteWriter value;
    // Offsets {0, 4} give A[0..3] B[0..3] A[4..7] B[4..7], 16 bytes. Offset 12 reads up to byte
    // 15, hence the 16-byte nonces of 3K3DES and AES.
    for (const size_t at : offsets) value.bytes(rnd_a.subspan(at, 4)).bytes(rnd_b.subspan(at, 4));
    return value;
  };
  if (type_ == KeyType::Des) return {type_, interleaved({0})};
  if (type_ == KeyType::Des2K) return {type_, interleaved({0, 4})};
  if (type_ == KeyType::Des3K) return des3k(interleaved({0, 6, 12}).view().first<24>());
  return {type_, interleaved({0, 12})};
}

uint8_t Key::parity_version() const {
  uint8_t version = 0;
  // Byte 0 holds the highest bit: if it alone is odd among the first eight, the version is 0x80.
  for (size_t i = 0; i < kDesKeySize; ++i) version = low_byte(version << 1 | (bytes_[i] & 1));
  return version;
}

void Key::set_parity_version(uint8_t version) {
  for (size_t i = 0; i < kDesKeySize; ++i) {
    const bool bit = (version & (0x80 >> i)) != 0;
    set_low_bit(bytes_[i], bit);
    // Only a DES key may have two equal halves: see as_on_card().
    set_low_bit(bytes_[i + kDesKeySize], type_ == KeyType::Des ? bit : !bit);
  }
  subkeys_.reset();
}

crypto::BlockCipher Key::cipher() const {
  if (type_ == KeyType::Aes) return crypto::BlockCipher::aes128(material().first<16>());
  return crypto::BlockCipher::des(material()).value();
}

Bytes Key::cmac(ByteView data, ByteSpan iv) const {
  const crypto::BlockCipher prepared = cipher();
  const crypto::CmacSubkeys subkeys = subkeys_ ? *subkeys_ : crypto::cmac_subkeys(prepared);
  return crypto::cmac_chained(prepared, subkeys, data, iv.first(block_size())).value();
}

}  // namespace qor::desfire_host
