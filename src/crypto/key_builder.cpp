/*
 * Collects named values and turns them into a libcrypto key. The setters chain and do not report
 * unusable input: they clear complete_, and build() then returns null, so callers have one result
 * to check. Failures of libcrypto itself go to require() instead.
 */
#include "crypto/key_builder.hpp"

#include "crypto/public_key.hpp"

namespace qor::crypto {
namespace {

// The largest number in any key: the largest RSA modulus, and a sign byte.
constexpr size_t kMaxNumberSize = kMaxRsaModulusBits / 8 + 1;

}  // namespace

KeyBuilder& KeyBuilder::number(const char* name, ByteView big_endian_value) {
  return add_number(name, big_endian_value, BN_new);
}

KeyBuilder& KeyBuilder::secret_number(const char* name, ByteView big_endian_value) {
  return add_number(name, big_endian_value, BN_secure_new);
}

KeyBuilder& KeyBuilder::add_number(const char* name, ByteView big_endian_value, BIGNUM* (*make)()) {
  // The limit is 16384 / 8 + 1 = 2049 bytes, which also keeps the cast to int below in range.
  if (big_endian_value.size() > kMaxNumberSize) {
    complete_ = false;
    return *this;
  }
  const int size = static_cast<int>(big_endian_value.size());
  Owned<BIGNUM, BN_clear_free> value{required(make())};
  required(BN_bin2bn(big_endian_value.data(), size, value.get()));
  // The parameter builder stores only a pointer to the number until build() converts it, so
  // numbers_ must keep it alive.
  numbers_.push_back(std::move(value));
  require(OSSL_PARAM_BLD_push_BN(builder_.get(), name, numbers_.back().get()));
  return *this;
}

KeyBuilder& KeyBuilder::octets(const char* name, ByteView value) {
  // Once complete_ is false it stays so, and an empty value counts as missing.
  complete_ = complete_ && !value.empty() &&
              OSSL_PARAM_BLD_push_octet_string(builder_.get(), name, value.data(), value.size());
  return *this;
}

KeyBuilder& KeyBuilder::text(const char* name, const char* value) {
  require(OSSL_PARAM_BLD_push_utf8_string(builder_.get(), name, value, 0));
  return *this;
}

OwnedKey KeyBuilder::build(const char* type, int selection) {
  if (!complete_) return nullptr;
  const ErrorScope errors;
  const Owned<OSSL_PARAM, OSSL_PARAM_free> values{
      required(OSSL_PARAM_BLD_to_param(builder_.get()))};
  const KeyContext context{required(EVP_PKEY_CTX_new_from_name(nullptr, type, nullptr))};
  require(EVP_PKEY_fromdata_init(context.get()) == 1);
  EVP_PKEY* key = nullptr;
  // Values that libcrypto refuses are the caller's bad input, so this is a null and not a failed
  // require().
  if (EVP_PKEY_fromdata(context.get(), &key, selection, values.get()) != 1) return nullptr;
  return OwnedKey{key};
}

}  // namespace qor::crypto
