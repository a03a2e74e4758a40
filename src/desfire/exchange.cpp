#include "desfire/exchange.hpp"

namespace qor::desfire {
namespace {

constexpr uint8_t kSendNextPiece = 0xAD;
constexpr uint8_t kPieceFollows = 0x00;

// Pieces that are empty or surplus. This many hold more than any card does, so a stream that is
// still going by then is not going to end.
constexpr size_t kMaxUselessPieces = 4096;

Result<Reply> read_reply(Reader& reader, const Intro& intro) {
  if (intro.length() == 0) return Reply{};
  QOR_TRY(bytes, reader.read_block(intro.length()));
  return Reply{true, std::move(bytes)};
}

// The final answer is read even after a broken transfer, since it may name the cause. But it cannot
// vouch for bytes that did not travel. While the card works, the reader may say so first: its
// verdict comes after that.
Result<Reply> finish(Reader& reader, const Frame& frame, const Status& transfer = {}) {
  QOR_TRY(intro, reader.read_final(frame.request.code, Final::Patient));
  QOR_TRY(reply, read_reply(reader, intro));
  if (reply.has_block) QOR_CHECK(transfer);
  return std::move(reply);
}

// A refusal explains why a transfer stopped short. A success does not.
Result<Reply> refuse_success(Result<Reply> reply, QOR_STATUS failure) {
  const Result<Report> report = report_of(reply);
  if (report && report->succeeded()) return fail(failure);
  return reply;
}

// False when the reader stops asking before the end.
Result<bool> send_pieces(Port port, std::span<const Bytes> pieces) {
  for (const Bytes& piece : pieces) {
    QOR_TRY(prompt, port.read_byte());
    if (prompt != kSendNextPiece) return false;
    QOR_CHECK(port.write(piece));
  }
  return true;
}

// Leaves in `room` what has not been filled.
Status receive_pieces(Port port, ByteSpan& room) {
  Status outcome;
  for (size_t useless = 0; useless < kMaxUselessPieces;) {
    QOR_TRY(marker, port.read_byte());
    if (marker != kPieceFollows) return outcome;
    QOR_TRY(length, port.read_byte());
    QOR_TRY(piece, port.read(size_t{length}));
    const size_t kept = copy_bytes(piece, room);
    room = room.subspan(kept);
    if (kept < piece.size()) outcome = fail(QOR_BUFFER_OVERFLOW);
    if (kept == 0) ++useless;
  }
  return fail(QOR_COMMUNICATION_ERROR);
}

}  // namespace

Frame frame(Request request, const Key& key, ByteView fields, ByteView iso_fields) {
  request.par0 |= key.type_bits();
  Block block;
  block.u8(key.source).u8(key.index).padded(key.bytes, kKeyFieldSize);
  block.bytes(fields).bytes(key_tail(key.bytes)).bytes(iso_fields);
  return {request, block.take()};
}

Result<ByteReader> Reply::fields() const {
  if (!has_block) return fail(QOR_PARAMETERS_ERROR);
  return ByteReader{bytes};
}

Result<Report> Reply::report() const {
  QOR_TRY(start, fields());
  QOR_TRY(card_status, start.le16());
  QOR_TRY(exec_time, start.le16());
  return Report{card_status, exec_time};
}

bool Reply::is_refusal() const {
  const Result<Report> verdict = report();
  return verdict && !verdict->succeeded() && data().empty();
}

Result<Reply> exchange(Reader& reader, const Frame& frame) {
  if (frame.block.empty()) {
    QOR_TRY(intro, reader.command(frame.request));
    return read_reply(reader, intro);
  }
  QOR_CHECK(reader.begin_with_block(frame.request, frame.block));
  return finish(reader, frame);
}

Result<Reply> exchange_writing(Reader& reader, const Frame& frame, ByteView rest) {
  const std::vector<Bytes> pieces = counted_pieces(rest, kPieceSize);
  QOR_CHECK(reader.begin_with_block(frame.request, frame.block));
  const Result<bool> sent = send_pieces(reader.port(), pieces);
  // One byte of no meaning closes the transfer. A reader that stopped it has sent that already.
  if (sent && !*sent) return refuse_success(finish(reader, frame), QOR_WRITING_ERROR);
  static_cast<void>(reader.port().read_byte());
  return finish(reader, frame, status_of(sent));
}

Result<Reply> exchange_reading(Reader& reader, const Frame& frame, ByteSpan buffer) {
  QOR_CHECK(reader.begin_with_block(frame.request, frame.block));
  Result<Reply> reply = finish(reader, frame, receive_pieces(reader.port(), buffer));
  return buffer.empty() ? reply : refuse_success(reply, QOR_READING_ERROR);
}

Result<Report> report_of(const Result<Reply>& reply) {
  if (!reply) return fail(reply.error());
  return reply->report();
}

Result<Report> run(Reader& reader, const Frame& frame) {
  return report_of(exchange(reader, frame));
}

}  // namespace qor::desfire
