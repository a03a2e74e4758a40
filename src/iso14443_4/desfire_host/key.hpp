// The keys of NXP's secure cards, as the host uses them.
#pragma once

#include <optional>

#include "crypto/cmac.hpp"

namespace qor::desfire_host {

// Not the numbering that the reader's own DESFire commands use.
enum class KeyType : uint32_t { Des, Des2K, Des3K, Aes };

// DES ignores the low bit of each key byte, so DESFire keeps a key's version there. The plain
// constructors of the DES family give version 0; those "with version" take the bytes as they are.
class Key {
 public:
  static Key des(FixedView<8> value);
  static Key des_with_version(FixedView<8> value) { return {KeyType::Des, value}; }
  static Key des2k(FixedView<16> value);
  static Key des2k_with_version(FixedView<16> value) { return {KeyType::Des2K, value}; }
  static Key des3k(FixedView<24> value);
  static Key des3k_with_version(FixedView<24> value) { return {KeyType::Des3K, value}; }
  static Key aes(FixedView<16> value, uint8_t version = 0);

  // A card takes a 2K3DES key with two equal halves for single DES, and derives its session key so.
  Key as_on_card() const;
  // What an authentication with this key agrees on. Each nonce has at least nonce_size() bytes.
  Key session_key(ByteView rnd_a, ByteView rnd_b) const;

  KeyType type() const { return type_; }
  // As a card stores it: 24 bytes for 3K3DES and otherwise 16, with a DES key twice over.
  ByteView material() const { return ByteView{bytes_}.first(type_ == KeyType::Des3K ? 24 : 16); }

  // Whether it belongs to the first DESFire generation, with its short nonces and MACs.
  bool legacy() const { return type_ == KeyType::Des || type_ == KeyType::Des2K; }
  size_t block_size() const { return type_ == KeyType::Aes ? 16 : 8; }
  size_t nonce_size() const { return legacy() ? 8 : 16; }
  size_t mac_size() const { return legacy() ? 4 : 8; }

  uint8_t aes_version() const { return aes_version_; }
  uint8_t parity_version() const;
  void set_parity_version(uint8_t version);

  crypto::BlockCipher cipher() const;

  // Saves cmac() from deriving them each time.
  void generate_subkeys() { subkeys_ = crypto::cmac_subkeys(cipher()); }
  // Goes on from the first block of `iv`, and leaves the CMAC there too.
  Bytes cmac(ByteView data, ByteSpan iv) const;

 private:
  Key(KeyType type, ByteView value);

  Secret<24> bytes_;
  KeyType type_;
  std::optional<crypto::CmacSubkeys> subkeys_;
  uint8_t aes_version_ = 0;
};

}  // namespace qor::desfire_host

// The C API's opaque name for a Key.
struct mifare_desfire_key final : qor::desfire_host::Key {};
