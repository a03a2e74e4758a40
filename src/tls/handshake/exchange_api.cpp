/*
 * Translates the key exchange steps between C arguments and the handshake's own types. Numbers
 * come in as raw bytes or hexadecimal text and go out into buffers of the caller, whose size is
 * checked before writing. Failures become status codes, or zero lengths and null pointers.
 */
#include "tls/handshake/exchange_api.hpp"

#include "base/byte_writer.hpp"
#include "base/hex.hpp"
#include "tls/handshake/key_schedule.hpp"
#include "tls/record/packet_api.hpp"

namespace qor::tls::api {
namespace {

Bytes number_from(const char* source, int length) {
  if (!source) return {};
  if (length > 0) return to_bytes(as_bytes({source, static_cast<size_t>(length)}));
  const std::string digits{source};
  // A leading zero completes an odd count of digits: "123" is read as 0123, the bytes 01 23.
  return from_hex(digits.size() % 2 == 0 ? digits : "0" + digits);
}

}  // namespace

int append_rsa_exchange(tls_packet& packet) {
  if (!packet.context) return QOR_TLS_FAILED;
  const auto body = rsa_key_exchange(*packet.context);
  if (!body || !derive_keys(*packet.context) ||
      append_bytes(packet, ByteWriter{}.counted(3, *body)) < 0) {
    return QOR_TLS_FAILED;
  }
  // The three length bytes are appended but not counted: a 2048-bit key gives 258 here, while the
  // packet grows by 261.
  return static_cast<int>(body->size());
}

int sign(const Context& context, uint32_t hash_id, ByteView data, ByteSpan output,
         uint32_t& length) {
  const auto signature = tls::sign(context, hash_id, data);
  // Three outcomes: QOR_TLS_FAILED for kFailed, 0 for any other error or an output that is too
  // small, and 1 for a stored signature.
  if (code_of(signature) == kFailed) return QOR_TLS_FAILED;
  return signature && store(*signature, output, length);
}

Status make_dh_key(int size, QOR_TLS_DH_KEY& key, const char* prime, const char* generator,
                   int prime_length, int generator_length) {
  // Cleared first, so that a failure leaves an empty key and not the previous one.
  key = {};
  QOR_TRY(made,
          crypto::DhKey::generate(number_from(prime, prime_length),
                                  number_from(generator, generator_length), std::max(size, 0)));
  key = {std::move(made)};
  return {};
}

Status export_number(const Result<Bytes>& number, ByteSpan output, uint32_t& length) {
  if (!number || number->empty() || !store(*number, output, length)) return fail(kFailed);
  return {};
}

Status export_key(const crypto::DhKey& key, ByteSpan p, uint32_t& p_length, ByteSpan g,
                  uint32_t& g_length, ByteSpan y, uint32_t& y_length) {
  // Stops at the first number that fails; those before it have already been written.
  QOR_CHECK(export_number(key.prime, p, p_length));
  QOR_CHECK(export_number(key.generator, g, g_length));
  return export_number(key.public_value, y, y_length);
}

size_t parse_dh_number(ByteView bytes, const uint8_t*& value, int& length) {
  ByteReader reader{bytes};
  const ByteView number = reader.counted(2).value_or(ByteView{});
  // The value points into `bytes` and lives only as long as they do. 00 03 01 02 03 gives a
  // pointer to the third byte, length 3 and the result 5. An empty or truncated number gives null,
  // 0 and 0.
  value = number.empty() ? nullptr : number.data();
  length = static_cast<int>(number.size());
  return number.empty() ? 0 : reader.position();
}

Status create_ecdh_key(Context& context) {
  // The curve must be settled in the negotiation before this call. If generation fails, an earlier
  // key stays.
  QOR_TRY(key, crypto::EcdhKey::generate(context.negotiation.curve));
  context.negotiation.ecdh_key = std::move(key);
  return {};
}

}  // namespace qor::tls::api
