/*
 * Turns a 16-byte seed into an encryption key and a MAC key, and runs the DES operations that use
 * them. encrypt(), decrypt() and retail_mac() leave padding to the caller, who has to call pad()
 * first, whereas check_mac() pads the message itself. No state is kept between calls.
 */
#include "apps/mrtd/bac_crypto.hpp"

#include <bit>

#include "base/byte_writer.hpp"
#include "crypto/block_cipher.hpp"
#include "crypto/compare.hpp"
#include "crypto/hash.hpp"

namespace qor::mrtd {
namespace {

using crypto::BlockCipher;
using crypto::kDesBlockSize;

constexpr uint8_t kPaddingStart = 0x80;

enum KeyPurpose : uint32_t { kEncryption = 1, kMac = 2 };

Key derive_key(FixedView<kKeySize> seed, KeyPurpose purpose) {
  const Bytes digest = crypto::hash(crypto::Hash::Sha1, ByteWriter{}.bytes(seed).be32(purpose));
  Key key;
  copy_bytes(with_odd_parity(digest), key);
  return key;
}

}  // namespace

Keys derive_keys(FixedView<kKeySize> seed) {
  return {derive_key(seed, kEncryption), derive_key(seed, kMac)};
}

Bytes with_odd_parity(ByteView bytes) {
  Bytes adjusted = to_bytes(bytes);
  // An even count of set bits flips the lowest bit: 0x03 becomes 0x02, while 0x02 stays.
  for (uint8_t& byte : adjusted) byte = low_byte(byte ^ (~std::popcount(byte) & 1));
  return adjusted;
}

Bytes pad(ByteView data) {
  // Whole blocks grow too: 8 bytes get the marker and 7 zeros, 7 bytes get the marker alone.
  const size_t zeros = kDesBlockSize - 1 - data.size() % kDesBlockSize;
  return ByteWriter{}.bytes(data).u8(kPaddingStart).fill(zeros).take();
}

ByteView unpad(ByteView padded) {
  const size_t last = as_text(padded).find_last_not_of('\0');
  if (last == std::string_view::npos || padded[last] != kPaddingStart) return {};
  return padded.first(last);
}

Result<Bytes> encrypt(ByteView key, ByteView blocks) {
  QOR_TRY(cipher, BlockCipher::des(key));
  return cipher.encrypt_cbc(blocks);
}

Result<Bytes> decrypt(ByteView key, ByteView blocks) {
  QOR_TRY(cipher, BlockCipher::des(key));
  return cipher.decrypt_cbc(blocks);
}

Result<Bytes> retail_mac(FixedView<kKeySize> key, ByteView blocks) {
  const ByteView k1 = key.first<kDesBlockSize>();
  const ByteView k2 = key.last<kDesBlockSize>();
  QOR_TRY(chain, encrypt(k1, blocks));
  constexpr ByteArray<kDesBlockSize> kZeros{};
  // Under an IV of zeros, CBC over one block is the bare cipher, so this is a single DES
  // decryption with the second half of the key. No blocks at all count as a chaining value of
  // zeros.
  QOR_TRY(inner, decrypt(k2, chain.empty() ? kZeros : ByteView{chain}.last(kDesBlockSize)));
  return encrypt(k1, inner);
}

Status check_mac(FixedView<kKeySize> key, ByteView message, ByteView mac) {
  QOR_TRY(expected, retail_mac(key, pad(message)));
  if (!crypto::constant_time_equal(expected, mac)) return fail(MRTD_SECURE_CHANNEL_SESSION_FAILED);
  return {};
}

}  // namespace qor::mrtd
