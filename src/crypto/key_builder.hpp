// Makes libcrypto keys from their numbers, for the source files of this folder only. This is many
// times faster than libcrypto's DER decoders, and keeps every DER walk in our own reader.
#pragma once

#include <vector>

#include <openssl/core_names.h>
#include <openssl/param_build.h>

#include "crypto/backend.hpp"

namespace qor::crypto {

using OwnedKey = Owned<EVP_PKEY, EVP_PKEY_free>;
using KeyContext = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

// Names are libcrypto's OSSL_PKEY_PARAM_*. Texts and octets must last until build().
class KeyBuilder {
 public:
  KeyBuilder& number(const char* name, ByteView big_endian_value);
  // Every copy that is made on the way is wiped.
  KeyBuilder& secret_number(const char* name, ByteView big_endian_value);
  KeyBuilder& octets(const char* name, ByteView value);
  KeyBuilder& text(const char* name, const char* value);

  // `type` is "RSA", "EC" or "DH". Null when the values do not make a key.
  OwnedKey build(const char* type, int selection = EVP_PKEY_PUBLIC_KEY);

 private:
  KeyBuilder& add_number(const char* name, ByteView big_endian_value, BIGNUM* (*make)());

  Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder_{required(OSSL_PARAM_BLD_new())};
  std::vector<Owned<BIGNUM, BN_clear_free>> numbers_;
  bool complete_ = true;
};

inline KeyContext context_for(EVP_PKEY* key) {
  return KeyContext{required(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr))};
}

}  // namespace qor::crypto
