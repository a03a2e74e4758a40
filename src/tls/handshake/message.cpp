#include "tls/handshake/message.hpp"

#include "base/byte_writer.hpp"

namespace qor::tls {

Bytes make_message(Message type, ByteView body) {
  return ByteWriter{}.u8(wire(type)).counted(3, body).take();
}

void hash_message(Context& context, ByteView message) {
  if (!is_at_least_12(context.version)) return;
  auto& hash = context.negotiation.hash;
  if (!hash) hash.emplace();
  hash->update(message);
}

Result<Bytes> handshake_digest(const Context& context) {
  const auto& hash = context.negotiation.hash;
  if (!hash) return fail(kFailed);
  return hash->digest(context.suite().prf_hash());
}

void note_message(Context& context, ByteView message) {
  hash_message(context, message);
  append(context.negotiation.transcript, message);
}

Result<Bytes> seal_message(Context& context, const Result<Bytes>& message) {
  if (!message) return fail(message.error());
  note_message(context, *message);
  Bytes records;
  for (ByteView rest = *message; !rest.empty();) {
    const ByteView piece = at_most(rest, kMaxContentSize);
    QOR_TRY(record, context.local.seal(Content::Handshake, context.version, piece));
    append(records, record);
    rest = rest.subspan(piece.size());
  }
  return records;
}

}  // namespace qor::tls
