#include "tls/handshake/client_key_exchange.hpp"

#include "base/byte_writer.hpp"
#include "crypto/random.hpp"
#include "crypto/rsa.hpp"
#include "tls/handshake/key_schedule.hpp"
#include "tls/handshake/message.hpp"
#include "tls/handshake/signatures.hpp"

namespace qor::tls {
namespace {

Result<Bytes> exchange_body(Context& context) {
  Negotiation& agreed = context.negotiation;
  switch (context.suite().exchange) {
    case KeyExchange::Rsa:
      return rsa_key_exchange(context);
    case KeyExchange::Dhe:
      if (!agreed.dh_key) break;
      return ByteWriter{}.counted(2, agreed.dh_key->public_value).take();
    case KeyExchange::Ecdhe:
      if (!agreed.ecdh_key) break;
      return ByteWriter{}.counted(1, agreed.ecdh_key->public_point()).take();
  }
  return fail(kFailed);
}

}  // namespace

Result<Bytes> client_key_exchange(Context& context) {
  QOR_TRY(body, exchange_body(context));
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
  context.negotiation.premaster_secret = to_bytes(premaster);
  return ByteWriter{}.counted(2, encrypted).take();
}

Result<Bytes> encrypt_to_peer(const Context& context, ByteView data) {
  QOR_TRY(key, peer_key(context));
  return crypto::encrypt_pkcs1(key, data);
}

}  // namespace qor::tls
