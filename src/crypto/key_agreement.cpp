/*
 * Makes one-time Diffie-Hellman keys and combines them with a peer's public value, in a prime
 * field or on a named curve. In the field, DhKey's generate() and agree() both go through power(),
 * so a generator and a peer value meet the same checks. On a curve, libcrypto does the arithmetic
 * and judges the peer's point.
 */
#include "crypto/key_agreement.hpp"

#include <bit>

#include <openssl/bn.h>

#include "crypto/key_builder.hpp"
#include "crypto/random.hpp"

namespace qor::crypto {
namespace {

using Number = Owned<BIGNUM, BN_clear_free>;

// Room for a format byte and two coordinates of up to 72 bytes. The largest field in Curve has 521
// bits, so its points need 1 + 2 * 66 = 133 bytes.
constexpr size_t kMaxPointSize = 1 + 2 * 72;

Number to_number(ByteView bytes) {
  return Number{required(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr))};
}

// Leading zeros are lost on the way: 00 17 comes back as 17, and zero as no bytes.
Bytes bytes_of(const Number& number) {
  Bytes bytes(BN_num_bytes(number.get()));
  BN_bn2bin(number.get(), bytes.data());
  return bytes;
}

// 1 < value < p - 1: the other values lie in a subgroup of at most two elements.
bool is_sound(const Number& value, const Number& prime) {
  const Number limit{required(BN_dup(prime.get()))};
  require(BN_sub_word(limit.get(), 1) == 1);
  return BN_cmp(value.get(), BN_value_one()) > 0 && BN_cmp(value.get(), limit.get()) < 0;
}

// The size limit comes before the costly exponentiation, and Montgomery arithmetic needs an odd
// modulus. The exponent is the private value, hence the constant-time variant.
Result<Bytes> power(ByteView base_bytes, ByteView exponent, ByteView prime_bytes) {
  const Number base = to_number(base_bytes);
  const Number prime = to_number(prime_bytes);
  if (bit_length(prime_bytes) > DhKey::kMaxBits || !BN_is_odd(prime.get()) ||
      !is_sound(base, prime)) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  const Owned<BN_CTX, BN_CTX_free> scratch{required(BN_CTX_new())};
  const Number result{required(BN_new())};
  require(BN_mod_exp_mont_consttime(result.get(), base.get(), to_number(exponent).get(),
                                    prime.get(), scratch.get(), nullptr) == 1);
  // A sound base can still give a poor result: modulo 23, 2 to the power 11 is 1, which would be a
  // secret that anyone can guess.
  if (!is_sound(result, prime)) return fail(QOR_PARAMETERS_ERROR);
  return bytes_of(result);
}

}  // namespace

size_t bit_length(ByteView number) {
  number = without_leading_zeros(number);
  // For 01 00 this is 8 * 1 + 1 = 9 bits.
  return number.empty() ? 0 : 8 * (number.size() - 1) + std::bit_width(number.front());
}

Result<DhKey> DhKey::generate(ByteView prime, ByteView generator, size_t private_size) {
  // A longer private value is cut to 1024 bytes, the size of the largest prime that power()
  // accepts.
  DhKey key{.private_value = Bytes(std::min(private_size, kMaxBits / 8)),
            .prime = bytes_of(to_number(prime)),
            .generator = bytes_of(to_number(generator))};
  QOR_CHECK(fill_random(key.private_value));
  // The group is first checked here, so a bad one fails before a key is returned.
  QOR_TRY(public_value, power(generator, key.private_value, prime));
  key.public_value = std::move(public_value);
  return key;
}

Result<Bytes> DhKey::agree(ByteView peer_value) const {
  return power(peer_value, private_value, prime);
}

Result<EcdhKey> EcdhKey::generate(Curve curve) {
  const ErrorScope errors;
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", backend_curve_name(curve));
  if (!key) return fail(QOR_PARAMETERS_ERROR);
  return EcdhKey{opaque<EVP_PKEY_free>(key)};
}

Bytes EcdhKey::public_point() const {
  Bytes point(kMaxPointSize);
  size_t size = 0;
  require(EVP_PKEY_get_octet_string_param(static_cast<EVP_PKEY*>(key_.get()),
                                          OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, point.data(),
                                          point.size(), &size) == 1);
  point.resize(size);
  return point;
}

Result<Bytes> EcdhKey::agree(ByteView peer_point) const {
  const ErrorScope errors;
  auto* own = static_cast<EVP_PKEY*>(key_.get());
  const OwnedKey peer{required(EVP_PKEY_new())};
  const KeyContext context = context_for(own);
  // An encoded point does not name its curve, so the peer key takes the curve from our own key
  // first.
  require(EVP_PKEY_copy_parameters(peer.get(), own) == 1 &&
          EVP_PKEY_derive_init(context.get()) == 1);

  Bytes secret(kMaxPointSize);
  size_t size = secret.size();
  // Setting the peer checks that its point lies on the curve and has the right order.
  if (peer_point.empty() ||
      EVP_PKEY_set1_encoded_public_key(peer.get(), peer_point.data(), peer_point.size()) != 1 ||
      EVP_PKEY_derive_set_peer(context.get(), peer.get()) != 1 ||
      EVP_PKEY_derive(context.get(), secret.data(), &size) != 1) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  // The buffer was sized for a whole point, and the secret is one coordinate.
  secret.resize(size);
  return secret;
}

}  // namespace qor::crypto
