#include "iso14443_4/desfire_host/exchange.hpp"

namespace qor::desfire_host {
namespace {

// With its command byte. It fits the 64-byte frame buffer of every DESFire card.
constexpr size_t kMaxFrame = 55;

Result<Reply> exchange_frames(Reader& reader, Bytes rest) {
  while (rest.size() > kMaxFrame) {
    QOR_TRY(reply, exchange_frame(reader, at_most(rest, kMaxFrame)));
    if (reply.status == kOperationOk) return fail(kInvalid);  // it cannot have done it all
    if (reply.status != kAdditionalFrame) return std::move(reply);
    rest = ByteWriter{}.u8(kAdditionalFrame).bytes(ByteView{rest}.subspan(kMaxFrame)).take();
  }
  return exchange_frame(reader, rest);
}

// In an ISO or AES session a card signs every success, until a refusal ends the session on its
// side.
bool cmac_is_due(const Tag& tag, Settings settings) {
  return tag.session_key && scheme_of(tag) == Scheme::New && tag.last_card_status == kOperationOk &&
         (settings & QOR_DESFIRE_CMAC_ANSWER) != 0;
}

}  // namespace

Result<Reply> decode_reply(const CardBlock& block) {
  ByteReader fields{block.information()};
  QOR_TRY(status, fields.u8());
  return Reply{status, to_bytes(fields.rest())};
}

Result<Reply> exchange_frame(Reader& reader, ByteView frame, uint8_t timeout) {
  QOR_TRY(block, exchange_on_channel(reader, frame, timeout));
  return decode_reply(block);
}

Result<Reply> send_command(Reader& reader, Tag& tag, ByteView command, size_t clear,
                           Settings settings) {
  QOR_TRY(message, protect(tag, command, clear, settings));
  QOR_TRY(reply, exchange_frames(reader, std::move(message)));
  // We keep our session key all the same: anyone can forge a refusal, and without the key the next
  // enciphered write would go out in the clear.
  if (reply.status != kOperationOk) tag.last_card_status = reply.status;
  return std::move(reply);
}

Result<Bytes> accept_reply(Tag& tag, const Reply& reply, Settings settings) {
  if (reply.status != kOperationOk) return fail(refusal(reply.status));
  if (reply.data.empty() && cmac_is_due(tag, settings)) {
    tag.last_host_error = QOR_DESFIRE_CRYPTO_ERROR;
    return fail(kInvalid);
  }
  Bytes answer = ByteWriter{}.bytes(reply.data).u8(reply.status).take();
  QOR_TRY(data, verify(tag, answer, settings));
  return to_bytes(data);
}

Result<Bytes> run_plain(Reader& reader, Tag& tag, ByteView command, Settings answer_settings) {
  QOR_TRY(reply, send_command(reader, tag, command, 0, kPlainCommand));
  return accept_reply(tag, reply, answer_settings);
}

}  // namespace qor::desfire_host
