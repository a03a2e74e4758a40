#include "crypto/block_cipher.hpp"

#include <climits>

#include "crypto/backend.hpp"

namespace qor::crypto {
namespace {

constexpr size_t kDesKeySize = 8;
constexpr size_t kDes3KeySize = 24;

const EVP_CIPHER* backend_cipher(size_t kind, bool cbc) {
  static const auto ciphers = [] {
    constexpr std::array kNames{"AES-128-ECB", "AES-128-CBC", "AES-192-ECB",  "AES-192-CBC",
                                "AES-256-ECB", "AES-256-CBC", "DES-EDE3-ECB", "DES-EDE3-CBC"};
    const ErrorScope errors;
    std::array<const EVP_CIPHER*, kNames.size()> fetched{};
    for (size_t i = 0; i < kNames.size(); ++i) {
      fetched[i] = EVP_CIPHER_fetch(nullptr, kNames[i], nullptr);
    }
    return fetched;
  }();
  return required(ciphers[2 * kind + (cbc ? 1 : 0)]);
}

EVP_CIPHER_CTX* native(const OpaqueHandle& context) {
  return static_cast<EVP_CIPHER_CTX*>(context.get());
}

}  // namespace

BlockCipher::BlockCipher(Kind kind, ByteView key) : kind_(kind) { copy_bytes(key, key_); }

Result<BlockCipher> BlockCipher::aes(ByteView key) {
  if (key.size() == 16) return BlockCipher{Kind::Aes128, key};
  if (key.size() == 24) return BlockCipher{Kind::Aes192, key};
  if (key.size() == 32) return BlockCipher{Kind::Aes256, key};
  return fail(QOR_PARAMETERS_ERROR);
}

BlockCipher BlockCipher::aes128(FixedView<16> key) { return {Kind::Aes128, key}; }

Result<BlockCipher> BlockCipher::des(ByteView key) {
  if (key.empty() || key.size() > kDes3KeySize || key.size() % kDesKeySize != 0) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  // K1 K1 K1 is single DES, and K1 K2 K1 is 2K3DES.
  Secret<kDes3KeySize> repeated;
  for (size_t i = 0; i < repeated.size(); ++i) repeated[i] = key[i % key.size()];
  return BlockCipher{Kind::Des3, repeated};
}

Result<Bytes> BlockCipher::encrypt_chained(ByteView data, ByteSpan iv) const {
  auto encrypted = encrypt_cbc(data, iv);
  if (encrypted && !data.empty()) copy_bytes(ByteView{*encrypted}.last(block_size()), iv);
  return encrypted;
}

Result<Bytes> BlockCipher::decrypt_chained(ByteView data, ByteSpan iv) const {
  auto plain = decrypt_cbc(data, iv);
  if (plain && !data.empty()) copy_bytes(data.last(block_size()), iv);
  return plain;
}

const OpaqueHandle& BlockCipher::prepared(Operation operation) const {
  if (!contexts_[operation]) {
    const bool cbc = operation == kCbcEncrypt || operation == kCbcDecrypt;
    const bool encrypt = operation == kEcbEncrypt || operation == kCbcEncrypt;
    OpaqueHandle context = opaque<EVP_CIPHER_CTX_free>(required(EVP_CIPHER_CTX_new()));
    require(EVP_CipherInit_ex2(native(context), backend_cipher(static_cast<size_t>(kind_), cbc),
                               key_.data(), nullptr, encrypt, nullptr));
    require(EVP_CIPHER_CTX_set_padding(native(context), 0));
    contexts_[operation] = std::move(context);
  }
  return contexts_[operation];
}

Result<Bytes> BlockCipher::apply(Operation operation, ByteView data, ByteView iv) const {
  if (data.size() % block_size() != 0 || data.size() > INT_MAX) return fail(QOR_PARAMETERS_ERROR);
  if (!iv.empty() && iv.size() != block_size()) return fail(QOR_PARAMETERS_ERROR);
  if (data.empty()) return Bytes{};

  EVP_CIPHER_CTX* const context = native(prepared(operation));
  if (operation == kCbcEncrypt || operation == kCbcDecrypt) {
    static constexpr ByteArray<kAesBlockSize> kZeros{};
    constexpr int kSameDirection = -1;
    require(EVP_CipherInit_ex2(context, nullptr, nullptr, iv.empty() ? kZeros.data() : iv.data(),
                               kSameDirection, nullptr));
  }
  Bytes output(data.size());
  const int size = static_cast<int>(data.size());
  int written = 0;
  require(EVP_CipherUpdate(context, output.data(), &written, data.data(), size) && written == size);
  return output;
}

}  // namespace qor::crypto
