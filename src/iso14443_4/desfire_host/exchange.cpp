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

// A refusal ends the session on the card's side. A request for a further frame does not.
bool ends_card_session(uint8_t status) {
  return status != kOperationOk && status != kAdditionalFrame;
}

// A card that has dropped the session cannot have carried out a command that needs one. A card that
// holds it signs every success in an ISO or AES session, but for those that end the session.
bool card_could_succeed(const Tag& tag, const Reply& reply, Settings settings) {
  if (!tag.session_key) return true;
  if (tag.last_card_status != kOperationOk) return reply.needs == Needs::Nothing;
  const bool signs = scheme_of(tag) == Scheme::New && (settings & QOR_DESFIRE_CMAC_ANSWER) != 0;
  return !signs || !reply.data.empty();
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
                           Settings settings, Needs needs) {
  QOR_TRY(message, protect(tag, command, clear, settings));
  QOR_TRY(reply, exchange_frames(reader, std::move(message)));
  // We keep our session key all the same: anyone can forge a refusal, and without the key the next
  // enciphered write would go out in the clear.
  if (ends_card_session(reply.status)) tag.last_card_status = reply.status;
  reply.needs = mode_of(settings) == QOR_DESFIRE_PLAIN ? needs : Needs::Session;
  return std::move(reply);
}

Result<Bytes> accept_reply(Tag& tag, const Reply& reply, Settings settings) {
  if (reply.status != kOperationOk) return fail(refusal(reply.status));
  if (!card_could_succeed(tag, reply, settings)) {
    tag.last_host_error = QOR_DESFIRE_CRYPTO_ERROR;
    return fail(kInvalid);
  }
  Bytes answer = ByteWriter{}.bytes(reply.data).u8(reply.status).take();
  QOR_TRY(data, verify(tag, answer, settings));
  return to_bytes(data);
}

Result<Bytes> run_plain(Reader& reader, Tag& tag, ByteView command, Settings answer_settings,
                        Needs needs) {
  QOR_TRY(reply, send_command(reader, tag, command, 0, kPlainCommand, needs));
  return accept_reply(tag, reply, answer_settings);
}

}  // namespace qor::desfire_host
