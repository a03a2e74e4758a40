#include "tls/handshake/finished.hpp"

#include "crypto/compare.hpp"
#include "tls/handshake/key_schedule.hpp"
#include "tls/handshake/message.hpp"

namespace qor::tls {
namespace {

constexpr size_t kVerifyDataSize = 12;

Result<Bytes> verify_data(const Context& context, std::string_view label, size_t size) {
  const ByteView secret = context.negotiation.master_secret;
  if (secret.empty()) return fail(kFailed);
  QOR_TRY(digest, handshake_digest(context));
  return prf(context, secret, {as_bytes(label), digest}, size);
}

}  // namespace

Result<Bytes> seal_change_cipher_spec(Context& context) {
  if (!context.local.prepared()) return fail(kFailed);
  QOR_TRY(record,
          context.local.seal(Content::ChangeCipherSpec, context.version, kChangeCipherSpec));
  QOR_CHECK(context.local.change_cipher());
  return record;
}

Result<Bytes> client_finished(Context& context) {
  QOR_TRY(data, verify_data(context, "client finished", kVerifyDataSize));
  context.negotiation.client_verify_data = data;
  context.negotiation.transcript = Bytes{};
  return make_message(Message::Finished, data);
}

Status on_finished(Context& context, ByteView body) {
  if (body.size() < kVerifyDataSize) return fail(kMalformed);
  QOR_TRY(expected, verify_data(context, "server finished", body.size()));
  if (!crypto::constant_time_equal(body, expected)) return fail(kNotVerified);
  context.negotiation.server_verify_data = std::move(expected);
  return {};
}

}  // namespace qor::tls
