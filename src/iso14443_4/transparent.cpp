#include "iso14443_4/transparent.hpp"

#include "iso14443_4/card_reply.hpp"

namespace qor {
namespace {

constexpr Command kFrontEnd{0x63};
constexpr std::string_view kExitText = "exit from transceive mode";
constexpr std::string_view kExitConfirmation = "OK";

// The first flag is bit 0.
uint8_t pack(std::span<const bool> flags) {
  unsigned bits = 0;
  for (size_t i = 0; i < flags.size(); ++i) bits |= unsigned{flags[i]} << i;
  return low_byte(bits);
}

}  // namespace

Result<Bytes> exchange_front_end_frame(Reader& reader, const std::array<bool, 5>& flags,
                                       uint32_t value, ByteView frame) {
  QOR_CHECK(reader.begin_with_block({kFrontEnd, pack(flags)},
                                    Block{}.le32(value).counted(1, frame).u8(0)));
  QOR_TRY(reply, read_card_reply(reader, kFrontEnd));
  return reply.value_or(Bytes{});
}

Status start_transparent_mode(Reader& reader, const std::array<bool, 3>& flags, uint32_t value,
                              Milliseconds port_timeout) {
  // Only the final intro says whether the mode began; raw bytes may not go out before it.
  QOR_CHECK(reader.send({kFrontEnd, low_byte(pack(flags) << 1)}, Block{}.le32(value).u8(0),
                        Final::Patient));
  return reader.port().set_timeout(port_timeout);
}

Status stop_transparent_mode(Reader& reader) {
  QOR_TRY(reply, exchange_transparent(reader, as_bytes(kExitText), kExitConfirmation.size()));
  if (as_text(reply) != kExitConfirmation) return fail(QOR_COMMUNICATION_ERROR);
  return {};
}

Result<Bytes> exchange_transparent(Reader& reader, ByteView frame, size_t count) {
  Bytes reply(count);
  QOR_TRY(received, exchange_transparent_into(reader, frame, reply));
  if (received != count) return fail(QOR_COMMUNICATION_BREAK);
  return reply;
}

Result<size_t> exchange_transparent_into(Reader& reader, ByteView frame, ByteSpan buffer) {
  if (!frame.empty()) static_cast<void>(reader.port().drop_pending());  // a dead link shows next
  QOR_CHECK(reader.port().write(frame));
  const auto link = reader.handle().comm.use;
  if (link == USE_FTDI || link == USE_SERIAL) return reader.port().read_some(buffer);
  wipe(buffer.data(), buffer.size());
  return fail(QOR_COMMUNICATION_ERROR);
}

Result<Bytes> exchange_with_card(Reader& reader, ByteView frame, size_t count) {
  QOR_TRY(answer, exchange_transparent(reader, frame, count));
  QOR_TRY(waiting, reader.port().available());
  if (waiting != 0) return fail(QOR_COMMUNICATION_ERROR);
  return std::move(answer);
}

}  // namespace qor
