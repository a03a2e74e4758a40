#include "tls/handshake/server_hello.hpp"

#include "base/byte_reader.hpp"
#include "base/byte_writer.hpp"
#include "crypto/compare.hpp"
#include "tls/handshake/extensions.hpp"
#include "tls/record/sending.hpp"

namespace qor::tls {
namespace {

constexpr size_t kMaxSessionIdSize = 32;

Status read_extensions(ByteReader& bytes, ServerHello& hello) {
  if (bytes.empty()) return {};
  QOR_CHECK(bytes.be16());  // their total size, which the message's own length makes needless
  while (!bytes.empty()) {
    QOR_TRY(type, bytes.be16());
    QOR_TRY(data, bytes.counted(2));
    if (type == kRenegotiationInfo) hello.renegotiation_info = data;
    if (type == kSupportedGroups) hello.groups = data;
    if (type == kAlpn) hello.protocols = data;
  }
  return {};
}

// RFC 5746, 3.4 and 3.5. Both verify data are empty in the first handshake.
Status check_renegotiation_info(Context& context, const std::optional<ByteView>& info) {
  Negotiation& agreed = context.negotiation;
  ByteWriter both;
  both.bytes(agreed.client_verify_data).bytes(agreed.server_verify_data);
  const bool sound = info ? crypto::constant_time_equal(*info, ByteWriter{}.counted(1, both))
                          : !agreed.renegotiating();
  if (!sound) return refuse(context, Alert::HandshakeFailure, kNotVerified);
  agreed.secure_renegotiation = info.has_value();
  return {};
}

Result<crypto::Curve> preferred_curve(ByteView extension) {
  QOR_TRY(list, ByteReader{extension}.counted(2));
  for (ByteReader groups{list};;) {
    QOR_TRY(group, groups.be16());
    if (group == kSecp256r1) return crypto::Curve::Secp256r1;
    if (group == kSecp384r1) return crypto::Curve::Secp384r1;
  }
}

Result<std::string_view> first_protocol(ByteView extension) {
  QOR_TRY(list, ByteReader{extension}.counted(2));
  QOR_TRY(name, ByteReader{list}.counted(1));
  return as_text(name);
}

}  // namespace

Result<ServerHello> parse_server_hello(ByteView body) {
  ByteReader bytes{body, kMalformed};
  QOR_TRY(version, bytes.be16());
  QOR_TRY(random, bytes.array<kRandomSize>());
  QOR_TRY(session_id, bytes.counted(1));
  QOR_TRY(suite_id, bytes.be16());
  QOR_TRY(compression, bytes.u8());
  ServerHello hello{version, random, session_id, suite_id, compression};
  hello.ends_evenly = read_extensions(bytes, hello).has_value();
  return hello;
}

Status on_server_hello(Context& context, ByteView body) {
  QOR_TRY(hello, parse_server_hello(body));
  Negotiation& agreed = context.negotiation;
  // The context goes on in its own version. A server that means another one fails at Finished.
  if (hello.version != kSsl30 && !is_known_version(hello.version)) return fail(kBadVersion);
  agreed.server_random = hello.random;
  agreed.session_id =
      to_bytes(hello.session_id.size() <= kMaxSessionIdSize ? hello.session_id : ByteView{});

  const bool supported = is_supported(context, hello.suite_id);
  agreed.suite_id = supported ? hello.suite_id : 0;
  if (!supported) return fail(kInsecure);
  if (hello.compression != kNoCompression) return fail(kCompressed);
  QOR_CHECK(check_renegotiation_info(context, hello.renegotiation_info));

  agreed.certificate_requested = false;
  if (const auto curve = preferred_curve(hello.groups)) agreed.curve = *curve;
  if (const auto name = first_protocol(hello.protocols); name && has_protocol(context, *name)) {
    agreed.protocol = *name;
  }
  return {};
}

bool is_supported(const Context& context, uint16_t suite_id) {
  const Suite& suite = find_suite(suite_id);
  const bool ecdsa_ready = context.identity.ec_key && !context.negotiation.server_chain.empty();
  return suite.runs_with(context.version) && (!suite.ecdsa || ecdsa_ready);
}

bool has_protocol(const Context& context, std::string_view name) {
  return std::ranges::find(context.protocols, name) != context.protocols.end();
}

}  // namespace qor::tls
