#include "crypto/signature.hpp"

#include <openssl/rsa.h>

#include "base/ber.hpp"
#include "base/byte_writer.hpp"
#include "crypto/key_builder.hpp"

namespace qor::crypto {
namespace {

constexpr QOR_STATUS kCannotVerify = CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR;

// `configure` sets the padding up, and says whether it could.
template <class Configure>
Status verify(const PublicKey& key, ByteView digest, ByteView signature, Configure configure) {
  // An empty digest is the number 0, for which ECDSA signatures can be made without the key.
  if (digest.empty()) return fail(kCannotVerify);
  const ErrorScope errors;
  const KeyContext context = context_for(static_cast<EVP_PKEY*>(key.backend()));
  if (EVP_PKEY_verify_init(context.get()) != 1 || !configure(context.get())) {
    return fail(kCannotVerify);
  }
  if (EVP_PKEY_verify(context.get(), signature.data(), signature.size(), digest.data(),
                      digest.size()) != 1) {
    return fail(CRYPTO_SUBSYS_WRONG_SIGNATURE);
  }
  return {};
}

bool fits_rsa(const PublicKey& key, std::optional<Hash> hash, ByteView digest, ByteView signature) {
  return key.type() == PublicKey::Type::Rsa && signature.size() == key.size() &&
         (!hash || digest.size() == digest_size(*hash));
}

Bytes der_integer(ByteView number) {
  number = without_leading_zeros(number);
  const bool needs_sign_byte = number.empty() || number.front() >= 0x80;
  return ber::encode(ber::kInteger, ByteWriter{}.fill(needs_sign_byte ? 1 : 0).bytes(number));
}

// The one DER form of the signature with these numbers (ANSI X9.62).
Bytes der_signature(ByteView r, ByteView s) {
  return ber::encode(ber::kSequence, ByteWriter{}.bytes(der_integer(r)).bytes(der_integer(s)));
}

Status verify_der_signature(const PublicKey& key, ByteView digest, ByteView signature) {
  if (key.type() != PublicKey::Type::Ec) return fail(kCannotVerify);
  return verify(key, digest, signature, [](EVP_PKEY_CTX*) { return true; });
}

}  // namespace

Status verify_pkcs1(const PublicKey& key, std::optional<Hash> hash, ByteView digest,
                    ByteView signature) {
  if (!fits_rsa(key, hash, digest, signature)) return fail(kCannotVerify);
  return verify(key, digest, signature, [&](EVP_PKEY_CTX* context) {
    return EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) == 1 &&
           (!hash || EVP_PKEY_CTX_set_signature_md(context, backend_digest(*hash)) == 1);
  });
}

Status verify_pss(const PublicKey& key, const PssParameters& parameters, ByteView digest,
                  ByteView signature) {
  // As an int, a huge salt size would be one of libcrypto's codes for "any size".
  if (!fits_rsa(key, parameters.hash, digest, signature) || parameters.salt_size > key.size()) {
    return fail(kCannotVerify);
  }
  return verify(key, digest, signature, [&](EVP_PKEY_CTX* context) {
    return EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PSS_PADDING) == 1 &&
           EVP_PKEY_CTX_set_signature_md(context, backend_digest(parameters.hash)) == 1 &&
           EVP_PKEY_CTX_set_rsa_mgf1_md(context, backend_digest(parameters.mask_hash)) == 1 &&
           EVP_PKEY_CTX_set_rsa_pss_saltlen(context, static_cast<int>(parameters.salt_size)) == 1;
  });
}

Status verify_ecdsa(const PublicKey& key, ByteView digest, ByteView signature) {
  ber::Reader outer{signature, kCannotVerify};
  QOR_TRY(numbers, outer.enter(ber::kSequence));
  QOR_TRY(r, numbers.expect(ber::kInteger));
  QOR_TRY(s, numbers.expect(ber::kInteger));
  // BER has other forms of the same numbers (long lengths, leading zeros, no sign byte, bytes
  // after them), through which one signature would become many.
  if (!equal(der_signature(r.value, s.value), signature)) return fail(kCannotVerify);
  return verify_der_signature(key, digest, signature);
}

Status verify_ecdsa_raw(const PublicKey& key, ByteView digest, ByteView signature) {
  if (signature.empty() || signature.size() % 2 != 0) return fail(kCannotVerify);
  const size_t half = signature.size() / 2;
  return verify_der_signature(key, digest,
                              der_signature(signature.first(half), signature.last(half)));
}

}  // namespace qor::crypto
