/*
 * Builds the message that opens a handshake, first or repeated. client_hello() clears what belongs
 * to the previous handshake's messages, draws a new random and writes the body, to which
 * extensions() adds its part for TLS 1.2 alone. Verify data of an earlier handshake is kept,
 * because the renegotiation extension has to repeat it.
 */
#include "tls/handshake/client_hello.hpp"

#include "base/byte_writer.hpp"
#include "crypto/init.hpp"
#include "crypto/random.hpp"
#include "tls/handshake/extensions.hpp"
#include "tls/handshake/message.hpp"

namespace qor::tls {
namespace {

constexpr uint16_t kSuites[] = {0xC030, 0xC02F, 0x009C, 0x003D, 0x003C, 0x0035, 0x002F};
constexpr uint16_t kOlderSuites[] = {0xC013, 0xC014, 0x0039, 0x0039, 0x0033, 0x0035, 0x002F};
// RSA with SHA-256 and SHA-384, ECDSA with the same two, and RSA with SHA-512.
constexpr uint16_t kSignatureSchemes[] = {0x0401, 0x0501, 0x0403, 0x0503, 0x0601};
constexpr uint16_t kGroups[] = {kSecp256r1, kSecp384r1, kSecp224r1};

constexpr uint8_t kHostName = 0;
constexpr uint8_t kOcsp = 1;
constexpr uint8_t kUncompressed = 0;

Bytes counted(size_t width, ByteView field) { return ByteWriter{}.counted(width, field).take(); }

Bytes number_list(std::span<const uint16_t> numbers) {
  ByteWriter list;
  for (const uint16_t number : numbers) list.be16(number);
  return counted(2, list);
}

Bytes protocol_list(const Context& context) {
  ByteWriter list;
  for (const std::string& name : context.protocols) list.counted(1, as_bytes(name));
  if (context.protocols.empty()) list.counted(1, as_bytes("http/1.1"));
  return counted(2, list);
}

Bytes extensions(const Context& context) {
  ByteWriter all;
  // Each extension is its type, a two-byte length and the data. The data is copied during the
  // call, so temporaries may be passed.
  const auto add = [&all](Extension type, ByteView data) { all.be16(type).counted(2, data); };

  if (const ByteView name = as_bytes(context.server_name); !name.empty()) {
    // The lengths nest: the name example.org has 11 bytes, its entry 1 + 2 + 11 = 14, and the list
    // with its own length 16.
    add(kServerName, counted(2, ByteWriter{}.u8(kHostName).counted(2, name)));
  }
  // In a first handshake the verify data is empty, and the extension holds a single zero byte.
  add(kRenegotiationInfo, counted(1, context.negotiation.client_verify_data));
  add(kSignedCertificateTimestamp, {});
  add(kStatusRequest, ByteWriter{}.u8(kOcsp).be16(0).be16(0));
  add(kSessionTicket, {});
  add(kEcPointFormats, counted(1, ByteArray<1>{kUncompressed}));
  add(kSignatureAlgorithms, number_list(kSignatureSchemes));
  add(kSupportedGroups, number_list(kGroups));
  // The protocol is offered in the first handshake only; a renegotiation does not choose it again.
  if (!context.negotiation.renegotiating()) add(kAlpn, protocol_list(context));
  return all.take();
}

}  // namespace

Result<Bytes> client_hello(Context& context) {
  crypto::initCryptoSubsys();
  Negotiation& agreed = context.negotiation;
  agreed.hash.reset();
  agreed.transcript.clear();
  QOR_CHECK(crypto::fill_random(agreed.client_random));
  // The clock replaces the first four random bytes, so it has to be written after the fill.
  // 1700000000 seconds becomes 65 53 F1 00.
  copy_bytes(ByteWriter{}.be32(wall_clock_ms() / 1000), agreed.client_random);

  const bool current = context.version == kTls12;
  ByteWriter body;
  body.be16(context.version)
      .bytes(agreed.client_random)
      .counted(1, {})  // no session is ever resumed
      .bytes(number_list(current ? kSuites : kOlderSuites))
      .counted(1, ByteArray<1>{kNoCompression});
  if (current) {
    const Bytes all = extensions(context);
    // The block is preceded by a two-byte length, which cannot express more than 65535.
    if (all.size() > UINT16_MAX) return fail(kFailed);
    body.counted(2, all);
  }
  return make_message(Message::ClientHello, body);
}

}  // namespace qor::tls
