/*
 * Computes HMACs through libcrypto's EVP_MAC interface. The constructor sets digest and key,
 * update() feeds a message, and finish() returns its MAC and rearms the context for the next
 * message under the same key.
 */
#include "crypto/hmac.hpp"

#include <openssl/core_names.h>

#include "crypto/backend.hpp"

namespace qor::crypto {
namespace {

OpaqueHandle new_context() {
  // Fetched once for the whole process and shared by the contexts made from it.
  static EVP_MAC* const mac = required(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
  return opaque<EVP_MAC_CTX_free>(required(EVP_MAC_CTX_new(mac)));
}

EVP_MAC_CTX* native(const OpaqueHandle& context) {
  return static_cast<EVP_MAC_CTX*>(context.get());
}

}  // namespace

Hmac::Hmac(Hash algorithm, ByteView key) : size_(digest_size(algorithm)), context_(new_context()) {
  // The parameter constructor wants a char*, but the name is only read.
  char* const name = const_cast<char*>(EVP_MD_get0_name(backend_digest(algorithm)));
  const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, name, 0),
                                   OSSL_PARAM_construct_end()};
  // To libcrypto a null key is not an empty key but "the same key as before".
  const uint8_t nothing = 0;
  require(
      EVP_MAC_init(native(context_), key.empty() ? &nothing : key.data(), key.size(), parameters));
}

Hmac& Hmac::update(ByteView data) {
  require(EVP_MAC_update(native(context_), data.data(), data.size()));
  return *this;
}

Bytes Hmac::finish() {
  Bytes mac(size_);
  size_t written = 0;
  require(EVP_MAC_final(native(context_), mac.data(), &written, mac.size()));
  // Here the null key is wanted: it restarts the context with the key it already has.
  require(EVP_MAC_init(native(context_), nullptr, 0, nullptr));
  return mac;
}

}  // namespace qor::crypto
