#include "crypto/aes_gcm.hpp"

#include "crypto/backend.hpp"

namespace qor::crypto {
namespace {

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const EVP_CIPHER* cipher_for(size_t key_size) {
  static const EVP_CIPHER* const aes128 = required(EVP_CIPHER_fetch(nullptr, "AES-128-GCM", ""));
  static const EVP_CIPHER* const aes256 = required(EVP_CIPHER_fetch(nullptr, "AES-256-GCM", ""));
  return key_size == 16 ? aes128 : aes256;
}

// Everything but the tag.
EVP_CIPHER_CTX* process(const OpaqueHandle& handle, Direction direction, AesGcm::Nonce nonce,
                        ByteView associated, ByteView input, ByteSpan output) {
  auto* context = static_cast<EVP_CIPHER_CTX*>(handle.get());
  const auto update = [context](uint8_t* to, ByteView from) {
    int count = 0;
    return from.empty() ||
           EVP_CipherUpdate(context, to, &count, from.data(), static_cast<int>(from.size())) == 1;
  };
  require(input.size() == output.size() &&
          EVP_CipherInit_ex2(context, nullptr, nullptr, nonce.data(), direction, nullptr) == 1 &&
          update(nullptr, associated) && update(output.data(), input));
  return context;
}

bool finish(EVP_CIPHER_CTX* context) {
  uint8_t nothing = 0;
  int count = 0;
  return EVP_CipherFinal_ex(context, &nothing, &count) == 1;
}

}  // namespace

Result<AesGcm> AesGcm::make(ByteView key) {
  if (key.size() != 16 && key.size() != 32) return fail(QOR_PARAMETERS_ERROR);
  EVP_CIPHER_CTX* context = required(EVP_CIPHER_CTX_new());
  AesGcm gcm{opaque<EVP_CIPHER_CTX_free>(context)};
  require(EVP_EncryptInit_ex2(context, cipher_for(key.size()), key.data(), nullptr, nullptr) == 1);
  return gcm;
}

void AesGcm::seal(Nonce nonce, ByteView associated, ByteView plain, ByteSpan sealed) {
  const ByteSpan tag = sealed.last(kTagSize);
  auto* context =
      process(context_, kEncrypt, nonce, associated, plain, sealed.first(sealed.size() - kTagSize));
  require(finish(context) &&
          EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, kTagSize, tag.data()) == 1);
}

bool AesGcm::open(Nonce nonce, ByteView associated, ByteView sealed, ByteSpan plain) {
  auto tag = to_array(sealed.last<kTagSize>());
  auto* context =
      process(context_, kDecrypt, nonce, associated, sealed.first(sealed.size() - kTagSize), plain);
  require(EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()) == 1);
  return finish(context);
}

}  // namespace qor::crypto
