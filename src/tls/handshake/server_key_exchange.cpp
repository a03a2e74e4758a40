/*
 * Reads the server's ephemeral key parameters, checks the signature over them, and carries out our
 * half of the Diffie-Hellman exchange. The parameters must be read before the signature, because
 * check_signature takes the reader's position as the end of what was signed. A successful exchange
 * leaves the premaster secret and our own key in context.negotiation. on_hello_done later takes a
 * premaster secret that is not empty as the sign that the exchange took place.
 */
#include "tls/handshake/server_key_exchange.hpp"

#include "base/byte_writer.hpp"
#include "tls/handshake/extensions.hpp"
#include "tls/handshake/signatures.hpp"
#include "tls/record/sending.hpp"

namespace qor::tls {
namespace {

using crypto::Curve;

constexpr uint8_t kNamedCurve = 3;
constexpr size_t kMinDhBits = 2048;

constexpr std::pair<Group, Curve> kCurves[] = {
    {kSecp192r1, Curve::Secp192r1}, {kSecp224k1, Curve::Secp224k1}, {kSecp224r1, Curve::Secp224r1},
    {kSecp256k1, Curve::Secp256k1}, {kSecp256r1, Curve::Secp256r1}, {kSecp384r1, Curve::Secp384r1},
    {kSecp521r1, Curve::Secp521r1},
};

// The signature follows the parameters, and covers them and both randoms.
Status check_signature(const Context& context, ByteView body, ByteReader& bytes) {
  const Negotiation& agreed = context.negotiation;
  ByteWriter data;
  // Must come before read_signed, which moves the reader on. For a named curve with a 65-byte
  // point, position() is 1 + 2 + 1 + 65 = 69, so the signed data is 32 + 32 + 69 = 133 bytes.
  data.bytes(agreed.client_random).bytes(agreed.server_random).bytes(body.first(bytes.position()));
  QOR_TRY(proof, read_signed(bytes));
  if (proof.hash_id == kMd5 || !peer_has_signed(context, proof.hash_id, proof.signature, data)) {
    return fail(kMalformed);
  }
  return {};
}

Status take_premaster(Context& context, Result<Bytes> shared) {
  // Whatever error the key agreement gave is replaced by kFailed, and the server is told that its
  // value was at fault.
  if (!shared) return refuse(context, Alert::IllegalParameter, kFailed);
  context.negotiation.premaster_secret = std::move(*shared);
  return {};
}

Status on_dhe(Context& context, ByteView body) {
  ByteReader bytes{body, kMalformed};
  QOR_TRY(prime, bytes.counted(2));
  QOR_TRY(generator, bytes.counted(2));
  QOR_TRY(peer_value, bytes.counted(2));
  QOR_CHECK(check_signature(context, body, bytes));
  // Counted in bits, since the length in bytes says too little: a 256-byte prime that starts with
  // 0x7F has 2047 bits and is refused.
  if (crypto::bit_length(prime) < kMinDhBits) return fail(kInsecure);

  auto key = crypto::DhKey::generate(prime, generator, std::max(prime.size(), generator.size()));
  if (!key) return refuse(context, Alert::IllegalParameter, kFailed);
  QOR_CHECK(take_premaster(context, key->agree(peer_value)));
  context.negotiation.dh_key = {std::move(*key)};
  return {};
}

Status on_ecdhe(Context& context, ByteView body) {
  ByteReader bytes{body, kMalformed};
  QOR_TRY(curve_type, bytes.u8());
  if (curve_type != kNamedCurve) return fail(kMalformed);
  QOR_TRY(group, bytes.be16());
  const auto* known = std::ranges::find(kCurves, group, &std::pair<Group, Curve>::first);
  if (known == std::end(kCurves)) return fail(kFailed);
  QOR_TRY(peer_point, bytes.counted(1));
  QOR_CHECK(check_signature(context, body, bytes));

  QOR_TRY(key, crypto::EcdhKey::generate(known->second));
  QOR_CHECK(take_premaster(context, key.agree(peer_point)));
  // Stored only after the agreement has succeeded, so a refused point changes neither the curve
  // nor the key.
  context.negotiation.curve = known->second;
  context.negotiation.ecdh_key = std::move(key);
  return {};
}

}  // namespace

Status on_server_key_exchange(Context& context, ByteView body) {
  if (body.empty()) return {};  // as good as none, which ServerHelloDone will notice
  if (context.suite().exchange == KeyExchange::Dhe) return on_dhe(context, body);
  if (context.suite().exchange == KeyExchange::Ecdhe) return on_ecdhe(context, body);
  ByteReader no_parameters{body, kMalformed};
  // Nothing has been read yet, so position() is 0 and the signature covers the two randoms alone.
  return check_signature(context, body, no_parameters);
}

Status on_hello_done(Context& context, ByteView) {
  if (context.suite().ephemeral() && context.negotiation.premaster_secret.empty()) {
    return fail(kUnexpected);  // the ServerKeyExchange was left out
  }
  return {};
}

}  // namespace qor::tls
