/*
 * Carries out the ClientKeyExchange step for RSA, DHE and ECDHE suites, on the client's side and
 * on the server's. The client sends an encrypted secret or its public value; the server turns the
 * received value into the premaster secret. Both then call derive_keys(), which needs that secret
 * in the negotiation beforehand.
 */
#include "tls/handshake/client_key_exchange.hpp"

#include "base/byte_reader.hpp"
#include "base/byte_writer.hpp"
#include "crypto/random.hpp"
#include "crypto/rsa.hpp"
#include "tls/handshake/key_schedule.hpp"
#include "tls/handshake/message.hpp"
#include "tls/handshake/signatures.hpp"

namespace qor::tls {
namespace {

template <class Key>
Result<Bytes> agree(std::optional<Key>& key, ByteView peer, bool release) {
  if (!key) return fail(kFailed);
  auto secret = key->agree(peer);
  // The key is dropped even when the agreement failed, so a released key serves one attempt.
  if (release) key.reset();
  return secret;
}

Result<Bytes> exchange_body(Context& context) {
  Negotiation& agreed = context.negotiation;
  switch (context.suite().exchange) {
    case KeyExchange::Rsa:
      return rsa_key_exchange(context);
    case KeyExchange::Dhe:
      // Without an ephemeral key there is nothing to send, and the break leads to the failure
      // below.
      if (!agreed.dh_key) break;
      return ByteWriter{}.counted(2, agreed.dh_key->public_value).take();
    case KeyExchange::Ecdhe:
      if (!agreed.ecdh_key) break;
      // One length byte is enough here: an uncompressed P-256 point has 65 bytes, which makes a
      // body of 66.
      return ByteWriter{}.counted(1, agreed.ecdh_key->public_point()).take();
  }
  return fail(kFailed);
}

}  // namespace

Result<Bytes> client_key_exchange(Context& context) {
  QOR_TRY(body, exchange_body(context));
  // The body already holds a copy of the public value, so the keys can go. Only the RSA branch
  // above draws a premaster secret; for DHE and ECDHE it must have been agreed before this call.
  context.negotiation.dh_key.reset();
  context.negotiation.ecdh_key.reset();
  QOR_CHECK(derive_keys(context));
  context.state = State::SentKeyExchange;
  return make_message(Message::ClientKeyExchange, body);
}

Result<Bytes> rsa_key_exchange(Context& context) {
  QOR_TRY(premaster, crypto::random_bytes<kRsaPremasterSize>());
  copy_bytes(ByteWriter{}.be16(kTls12), premaster);
  QOR_TRY(encrypted, encrypt_to_peer(context, premaster));
  // Stored only after the encryption succeeded, so a failure leaves the former secret in place.
  context.negotiation.premaster_secret = to_bytes(premaster);
  return ByteWriter{}.counted(2, encrypted).take();
}

Result<Bytes> encrypt_to_peer(const Context& context, ByteView data) {
  QOR_TRY(key, peer_key(context));
  return crypto::encrypt_pkcs1(key, data);
}

Result<Bytes> decrypt_premaster(const Context& context, ByteView encrypted) {
  if (!context.identity.rsa_key) return fail(kFailed);
  QOR_TRY(key, crypto::RsaPrivateKey::from_der(view(context.identity.rsa_key->der)));
  // Drawn before the decryption, so that a failing generator gives the same error for any
  // ciphertext.
  QOR_TRY(stand_in, crypto::random_bytes<kRsaPremasterSize>());
  const Bytes version = ByteWriter{}.be16(context.version).take();
  copy_bytes(version, stand_in);

  auto secret = key.decrypt_pkcs1(encrypted);
  // Wrong padding, length or version all lead to the random secret. The peer then derives
  // different keys, and the handshake fails later without telling which test was missed.
  if (secret && secret->size() == kRsaPremasterSize && starts_with(*secret, version)) return secret;
  return to_bytes(stand_in);
}

Result<Bytes> agree_dh(Context& context, ByteView peer_value, bool release) {
  return agree(context.negotiation.dh_key, peer_value, release);
}

Result<Bytes> agree_ecdh(Context& context, ByteView peer_point, bool release) {
  return agree(context.negotiation.ecdh_key, peer_point, release);
}

Result<size_t> take_client_exchange(Context& context, ByteView body) {
  const KeyExchange kind = context.suite().exchange;
  ByteReader reader{body, kMalformed};
  // An ECDHE point has a one-byte length, the other values a two-byte one. For a 65-byte point the
  // function returns 66.
  QOR_TRY(value, reader.counted(kind == KeyExchange::Ecdhe ? 1 : 2));
  QOR_TRY(premaster, kind == KeyExchange::Rsa   ? decrypt_premaster(context, value)
                     : kind == KeyExchange::Dhe ? agree_dh(context, value, true)
                                                : agree_ecdh(context, value, true));
  context.negotiation.premaster_secret = std::move(premaster);
  QOR_CHECK(derive_keys(context));
  return reader.position();
}

}  // namespace qor::tls
