/*
 * Encrypts, signs and decrypts with RSA keys. The three operations share apply(), which differs
 * only in the pair of libcrypto functions it is given, and private keys are read from DER number
 * by number into a KeyBuilder.
 */
#include "crypto/rsa.hpp"

#include <openssl/rsa.h>

#include "base/ber.hpp"
#include "crypto/key_builder.hpp"

namespace qor::crypto {
namespace {

// In the order of an RSAPrivateKey.
constexpr const char* kNumbers[] = {
    OSSL_PKEY_PARAM_RSA_N,         OSSL_PKEY_PARAM_RSA_E,           OSSL_PKEY_PARAM_RSA_D,
    OSSL_PKEY_PARAM_RSA_FACTOR1,   OSSL_PKEY_PARAM_RSA_FACTOR2,     OSSL_PKEY_PARAM_RSA_EXPONENT1,
    OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1};

// Encrypting, decrypting and signing have one shape in libcrypto.
template <auto Start, auto Run>
Result<Bytes> apply(void* key, ByteView input) {
  const ErrorScope errors;
  const KeyContext context = context_for(static_cast<EVP_PKEY*>(key));
  // The key's size bounds the output: 256 bytes for a 2048-bit key. Decryption gives less, hence
  // the resize at the end. An error value from libcrypto becomes 1, not a huge length.
  Bytes output(std::max(EVP_PKEY_get_size(static_cast<EVP_PKEY*>(key)), 1));
  size_t size = output.size();
  // Start must come first, since the padding can be set only on a context that has its operation.
  if (input.empty() || Start(context.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1 ||
      Run(context.get(), output.data(), &size, input.data(), input.size()) != 1) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  output.resize(size);
  return output;
}

}  // namespace

Result<Bytes> encrypt_pkcs1(const PublicKey& key, ByteView data) {
  return apply<EVP_PKEY_encrypt_init, EVP_PKEY_encrypt>(key.backend(), data);
}

Result<RsaPrivateKey> RsaPrivateKey::from_der(ByteView der) {
  QOR_TRY(fields, ber::Reader{der, QOR_PARAMETERS_ERROR}.enter(ber::kSequence));
  QOR_CHECK(fields.expect(ber::kInteger));  // the version
  KeyBuilder builder;
  for (const char* name : kNumbers) {
    QOR_TRY(number, fields.expect(ber::kInteger));
    builder.secret_number(name, number.value);
  }
  // By default build() would import the public part alone.
  OwnedKey key = builder.build("RSA", EVP_PKEY_KEYPAIR);
  // Fields after the eighth number, such as those of a key with more than two primes, are refused.
  if (!key || !fields.empty()) return fail(QOR_PARAMETERS_ERROR);
  return RsaPrivateKey{opaque<EVP_PKEY_free>(key.release())};
}

Result<Bytes> RsaPrivateKey::sign_pkcs1(ByteView digest_info) const {
  return apply<EVP_PKEY_sign_init, EVP_PKEY_sign>(key_.get(), digest_info);
}

Result<Bytes> RsaPrivateKey::decrypt_pkcs1(ByteView data) const {
  return apply<EVP_PKEY_decrypt_init, EVP_PKEY_decrypt>(key_.get(), data);
}

}  // namespace qor::crypto
