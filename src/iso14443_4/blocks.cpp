#include "iso14443_4/blocks.hpp"

#include "iso14443_4/card_reply.hpp"

namespace qor {
namespace {

constexpr Command kChannel{0x7F};
constexpr Command kIBlock{0x90};
constexpr Command kRBlock{0x91};

constexpr uint8_t kLastBlock = 0x04;
constexpr uint8_t kChainedBlock = 0x0C;
constexpr uint8_t kAck = 1;
constexpr ByteArray<3> kStartChannel{0, 0, 5};
constexpr ByteArray<3> kStopChannel{0, 0, 2};

// Empty blocks never reach the limit on the response's size, so they need one of their own.
constexpr int kMaxEmptyBlocks = 16;

// The two top bits of a PCB are 00 for an I-block; R- and S-blocks carry no data of the APDU.
constexpr uint8_t kBlockKind = 0xC0;

bool is_i_block(const CardBlock& block) {
  return block.bytes.empty() || (block.bytes.front() & kBlockKind) == 0;
}

Result<CardBlock> parse_block(const std::optional<Bytes>& reply, Command command) {
  if (!reply) return CardBlock{};
  ByteReader fields{*reply};
  QOR_TRY(value, fields.le32());
  QOR_TRY(more, command == kChannel ? Result<uint8_t>{uint8_t{0}} : fields.u8());
  QOR_TRY(bytes, fields.counted(1));
  return CardBlock{to_bytes(bytes), more, value};
}

Result<CardBlock> send_i_block(Reader& reader, Command command, ByteView information,
                               uint8_t timeout, bool chaining) {
  const Request request{command, chaining ? kChainedBlock : kLastBlock, timeout};
  QOR_CHECK(reader.begin_with_block(request, information));
  QOR_TRY(reply, read_card_reply(reader, command));
  return parse_block(reply, command);
}

Status follow_chain(Reader& reader, ByteView command, size_t limit, ChainedResponse& response) {
  int empty_blocks = 0;
  for (auto block = exchange_i_block(reader, command);; block = exchange_r_block(reader, kAck)) {
    QOR_CHECK(status_of(block));
    if (!is_i_block(*block)) return fail(QOR_COMMUNICATION_ERROR);
    const ByteView information = block->information();
    if (information.size() > limit - response.bytes.size()) return fail(QOR_MAX_SIZE_EXCEEDED);
    append(response.bytes, information);
    response.last_block_size = information.size();
    if (block->more == 0) return {};
    if (information.empty() && ++empty_blocks > kMaxEmptyBlocks) {
      return fail(QOR_COMMUNICATION_ERROR);
    }
  }
}

}  // namespace

Result<CardBlock> exchange_i_block(Reader& reader, ByteView information, uint8_t timeout,
                                   bool chaining) {
  return send_i_block(reader, kIBlock, information, timeout, chaining);
}

Result<CardBlock> exchange_r_block(Reader& reader, uint8_t ack, uint8_t timeout) {
  QOR_TRY(intro, reader.command({kRBlock, ack, timeout}));
  QOR_TRY(reply, read_optional_block(reader, intro));
  return parse_block(reply, kRBlock);
}

Result<ApduResponse> transceive_in_blocks(Reader& reader, const Apdu& apdu) {
  const ChainedResponse response = collect_in_blocks(reader, apdu, apdu.ne + kStatusWordSize);
  QOR_CHECK(response.status);
  return decode_response(response.bytes);
}

ChainedResponse collect_in_blocks(Reader& reader, const Apdu& apdu, size_t limit) {
  ChainedResponse response;
  response.status = follow_chain(reader, encode_short_apdu(apdu), limit, response);
  return response;
}

Status start_block_channel(Reader& reader) {
  return configure_block_channel(reader, kStartChannel);
}

Status stop_block_channel(Reader& reader) { return configure_block_channel(reader, kStopChannel); }

Status configure_block_channel(Reader& reader, FixedView<3> configuration) {
  QOR_TRY(intro, reader.begin({kChannel, configuration[2], configuration[1]}, configuration[0]));
  return status_of(read_optional_block(reader, intro));
}

Result<CardBlock> exchange_on_channel(Reader& reader, ByteView information, uint8_t timeout,
                                      bool chaining) {
  return send_i_block(reader, kChannel, information, timeout, chaining);
}

}  // namespace qor
