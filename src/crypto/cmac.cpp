#include "crypto/cmac.hpp"

#include "crypto/backend.hpp"

// libcrypto's own CMAC has no way to start from an IV or to show its subkeys.
namespace qor::crypto {
namespace {

// Multiplies by x in the block's Galois field, without a branch on the secret top bit.
void double_block(ByteSpan block) {
  const unsigned polynomial = block.size() == kAesBlockSize ? 0x87 : 0x1B;
  unsigned carry = polynomial & (0U - (block.front() >> 7));
  for (size_t i = block.size(); i-- > 0;) {
    const unsigned byte = block[i];
    block[i] = low_byte((byte << 1) ^ carry);
    carry = byte >> 7;
  }
}

// `k1` comes as the encryption of a block of zeros.
void derive_subkeys(ByteSpan k1, ByteSpan k2) {
  double_block(k1);
  copy_bytes(k1, k2);
  double_block(k2);
}

// Takes `state` from the IV to the MAC. `encrypt` works on one block, in place.
template <class Encrypt>
void absorb(ByteView data, ByteSpan state, ByteView k1, ByteView k2, Encrypt encrypt) {
  const auto mix = [state](ByteView bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) state[i] ^= bytes[i];
  };
  for (; data.size() > state.size(); data = data.subspan(state.size())) {
    mix(data.first(state.size()));
    encrypt(state);
  }
  const bool padded = data.size() < state.size();
  mix(data);
  if (padded) state[data.size()] ^= 0x80;
  mix(padded ? k2 : k1);
  encrypt(state);
}

// The thread's own AES context, keyed for as long as this lives. Making a new context takes longer
// than a short CMAC does, and touches a reference count that all threads share.
class BorrowedAes {
 public:
  explicit BorrowedAes(FixedView<16> key) { require(set_key(key)); }
  BorrowedAes(const BorrowedAes&) = delete;
  BorrowedAes& operator=(const BorrowedAes&) = delete;
  ~BorrowedAes() { set_key(ByteArray<16>{}); }  // wipes the key schedule

  void encrypt(ByteSpan block) {
    int size = kAesBlockSize;
    require(EVP_EncryptUpdate(context_, block.data(), &size, block.data(), size));
  }

 private:
  static EVP_CIPHER_CTX* thread_context() {
    thread_local const auto context = [] {
      Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> made{required(EVP_CIPHER_CTX_new())};
      require(EVP_EncryptInit_ex2(made.get(), EVP_aes_128_ecb(), nullptr, nullptr, nullptr));
      return made;
    }();
    return context.get();
  }

  bool set_key(FixedView<16> key) {
    return EVP_EncryptInit_ex2(context_, nullptr, key.data(), nullptr, nullptr) != 0;
  }

  EVP_CIPHER_CTX* const context_ = thread_context();
};

}  // namespace

CmacSubkeys cmac_subkeys(const BlockCipher& cipher) {
  const Bytes zeros(cipher.block_size());
  CmacSubkeys subkeys{cipher.encrypt_ecb(zeros).value(), zeros};
  derive_subkeys(subkeys.k1, subkeys.k2);
  return subkeys;
}

Bytes cmac(const BlockCipher& cipher, ByteView data) {
  Bytes iv(cipher.block_size());
  return cmac_chained(cipher, data, iv).value();
}

Secret<16> aes_cmac(FixedView<16> key, ByteView data) {
  BorrowedAes aes{key};
  Secret<kAesBlockSize> k1, k2, mac;
  aes.encrypt(k1);
  derive_subkeys(k1, k2);
  absorb(data, mac, k1, k2, [&aes](ByteSpan block) { aes.encrypt(block); });
  return mac;
}

Result<Bytes> cmac_chained(const BlockCipher& cipher, ByteView data, ByteSpan iv) {
  return cmac_chained(cipher, cmac_subkeys(cipher), data, iv);
}

Result<Bytes> cmac_chained(const BlockCipher& cipher, const CmacSubkeys& subkeys, ByteView data,
                           ByteSpan iv) {
  if (iv.size() != cipher.block_size()) return fail(QOR_PARAMETERS_ERROR);
  absorb(data, iv, subkeys.k1, subkeys.k2,
         [&cipher](ByteSpan block) { copy_bytes(cipher.encrypt_ecb(block).value(), block); });
  return to_bytes(iv);
}

}  // namespace qor::crypto
