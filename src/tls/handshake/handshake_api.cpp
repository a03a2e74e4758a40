#include "tls/handshake/handshake_api.hpp"

#include "crypto/random.hpp"
#include "tls/handshake/signatures.hpp"

namespace qor::tls::api {
namespace {

constexpr size_t kLengthSize = 3;
constexpr uint16_t kFallbackSignal = 0x5600;  // RFC 7507

Result<ByteView> body_of(ByteView message) { return ByteReader{message}.counted(kLengthSize); }

int take_step(Context& context, Message type, ByteView message) {
  if (!is_due(context, type)) return QOR_TLS_UNEXPECTED;
  const auto accept = [type](Context& same, ByteView body) {
    return accept_message(same, type, body);
  };
  return parse_with(accept, context, message);
}

}  // namespace

bool set_server_name(Context& context, std::string_view name) {
  if (context.state != State::Start) return false;
  context.server_name = name;
  return !name.empty();
}

int add_protocol(Context& context, std::string_view name) {
  if (name.empty() || name.size() > UINT8_MAX) return QOR_TLS_FAILED;
  if (!has_protocol(context, name)) context.protocols.emplace_back(name);
  return 0;
}

tls_packet* build(Context& context, const Result<Bytes>& message, bool bare) {
  return make_packet(&context, bare ? message : seal_message(context, message));
}

int parse_with(const BodyHandler& handler, Context& context, ByteView message) {
  const auto body = body_of(message);
  if (!body) return 0;
  const Status taken = handler(context, *body);
  return taken ? static_cast<int>(kLengthSize + body->size()) : count_or_code(fail(taken.error()));
}

int parse_hello(Context& context, ByteView message) {
  const int size = take_step(context, Message::ServerHello, message);
  return size > 0 && !parse_server_hello(*body_of(message))->ends_evenly ? 0 : size;
}

int parse_finished(Context& context, ByteView message) {
  return take_step(context, Message::Finished, message);
}

int parse_verify(Context& context, ByteView message) {
  if (!body_of(message)) return QOR_TLS_BAD_CERTIFICATE;
  return parse_with(on_certificate_verify, context, message);
}

int parse_signature(ByteView bytes, int& hash_id, int& algorithm, const uint8_t*& signature,
                    int& signature_length) {
  ByteReader reader{bytes};
  const auto proof = read_signed(reader);
  if (!proof) return QOR_TLS_MALFORMED;
  hash_id = proof->hash_id;
  algorithm = proof->algorithm;
  signature = proof->signature.data();
  signature_length = static_cast<int>(proof->signature.size());
  return static_cast<int>(reader.position());
}

void draw_session_id(Context& context) {
  const auto id = crypto::random_bytes<32>();
  context.negotiation.session_id = id ? to_bytes(*id) : Bytes{};
}

bool is_forward_secret(const Context& context, uint16_t suite_id) {
  return is_supported(context, suite_id) && find_suite(suite_id).ephemeral();
}

int choose_suite(const Context& context, ByteView list, int* fallback) {
  std::vector<uint16_t> offered;
  ByteReader reader{list};
  while (const auto id = reader.be16()) offered.push_back(*id);
  if (fallback) *fallback = std::ranges::count(offered, kFallbackSignal) != 0;
  for (const auto suits : {is_forward_secret, is_supported}) {
    for (const uint16_t id : offered) {
      if (suits(context, id)) return id;
    }
  }
  return QOR_TLS_INSECURE;
}

}  // namespace qor::tls::api
