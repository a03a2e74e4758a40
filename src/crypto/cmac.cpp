#include "crypto/cmac.hpp"

// libcrypto's own CMAC has no way to start from an IV or to show its subkeys.
namespace qor::crypto {
namespace {

// Multiplies by x in the block's Galois field, without a branch on the secret top bit.
Bytes doubled(ByteView block) {
  const unsigned polynomial = block.size() == kAesBlockSize ? 0x87 : 0x1B;
  unsigned carry = polynomial & (0U - (block.front() >> 7));
  Bytes result(block.size());
  for (size_t i = block.size(); i-- > 0;) {
    result[i] = low_byte((block[i] << 1) ^ carry);
    carry = block[i] >> 7;
  }
  return result;
}

}  // namespace

CmacSubkeys cmac_subkeys(const BlockCipher& cipher) {
  CmacSubkeys subkeys;
  subkeys.k1 = doubled(cipher.encrypt_cbc(Bytes(cipher.block_size())).value());
  subkeys.k2 = doubled(subkeys.k1);
  return subkeys;
}

Bytes cmac(const BlockCipher& cipher, ByteView data) {
  Bytes iv(cipher.block_size());
  return cmac_chained(cipher, data, iv).value();
}

Result<Bytes> cmac_chained(const BlockCipher& cipher, ByteView data, ByteSpan iv) {
  return cmac_chained(cipher, cmac_subkeys(cipher), data, iv);
}

Result<Bytes> cmac_chained(const BlockCipher& cipher, const CmacSubkeys& subkeys, ByteView data,
                           ByteSpan iv) {
  const size_t block = cipher.block_size();
  if (iv.size() != block) return fail(QOR_PARAMETERS_ERROR);

  const bool padded = data.empty() || data.size() % block != 0;
  Bytes message = to_bytes(data);
  if (padded) {
    message.resize((data.size() / block + 1) * block);
    message[data.size()] = 0x80;
  }
  const Bytes& subkey = padded ? subkeys.k2 : subkeys.k1;
  for (size_t i = 0; i < block; ++i) message[message.size() - block + i] ^= subkey[i];

  QOR_CHECK(cipher.encrypt_chained(message, iv));
  return to_bytes(iv);
}

}  // namespace qor::crypto
