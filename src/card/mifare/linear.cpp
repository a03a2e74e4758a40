/*
 * Carries transfers of up to 65535 bytes as a loop of chunks, each sent with its own address and
 * count. `done` is both the position of the loop and the caller's progress report, so it moves
 * only once a chunk has succeeded. A read can change course midway: on QOR_MFP_MULTI_BLOCKS_READ
 * the rest arrives as one stream of marked pieces, and the loop ends there.
 */
#include "card/mifare/linear.hpp"

#include <limits>

#include "card/mifare/exchange.hpp"

namespace qor::mifare {
namespace {

constexpr size_t kMaxLength = std::numeric_limits<uint16_t>::max();
// Of data in a read's answer; of key and data together in a write.
constexpr size_t kMaxChunk = 184;

// The markers of a streamed answer. Any other is the reader's error code.
constexpr uint8_t kPiece = 0x00;
constexpr uint8_t kComplete = 0xDD;
constexpr uint8_t kCardFailed = 0xCC;
// A stream may run past what was asked for, up to this size: a little more than a 4K card holds.
constexpr size_t kMaxStream = 3512;

Result<Bytes> read_piece(Port port) {
  QOR_TRY(length, port.read_byte());
  return port.read(length);
}

Result<Bytes> read_stream(Port port, size_t wanted) {
  const size_t limit = std::max(wanted, kMaxStream);
  Bytes stream;
  // Pieces are counted as well as bytes, because a piece of length 0 adds nothing to the size and
  // could otherwise keep the loop going forever.
  for (size_t pieces = 0; pieces <= limit && stream.size() <= limit; ++pieces) {
    // A missing marker is handled like a card failure.
    const uint8_t marker = port.read_byte().value_or(kCardFailed);
    if (marker == kComplete) return stream;
    if (marker == kCardFailed) return fail(QOR_READING_ERROR);
    if (marker != kPiece) return fail(marker);
    const Result<Bytes> piece = read_piece(port);
    if (!piece) return fail(QOR_READING_ERROR);
    append(stream, *piece);
  }
  return fail(QOR_BUFFER_OVERFLOW);
}

// Both chunk loops refuse buffers above 65535 bytes first, so the sum fits in 16 bits.
void advance(uint16_t& done, size_t count) { done = static_cast<uint16_t>(done + count); }

}  // namespace

Result<Bytes> read_linear(Reader& reader, const Key& key, uint16_t address, uint16_t length) {
  QOR_TRY(command, key.command(kLinearRead));
  Bytes data(length);
  uint16_t done = 0;
  QOR_CHECK(read_chunks(reader, command, address, data, done));
  return data;
}

Status write_linear(Reader& reader, const Key& key, uint16_t address, ByteView data) {
  QOR_TRY(command, key.command(kLinearWrite));
  uint16_t done = 0;
  return write_chunks(reader, command, address, data, done);
}

Status read_chunks(Reader& reader, KeyedCommand command, uint16_t address, ByteSpan buffer,
                   uint16_t& done) {
  done = 0;
  if (buffer.size() > kMaxLength) return fail(QOR_BUFFER_OVERFLOW);
  // A buffer of 400 bytes is read as 184, 184 and 32. An empty one still makes one exchange, with
  // a count of 0.
  do {
    const ByteSpan rest = buffer.subspan(done);
    const size_t chunk = std::min(rest.size(), kMaxChunk);
    QOR_CHECK(reader.begin_with_block(
        command.request,
        Block{}.le16(address + done).le16(chunk).bytes(command.key).le16(rest.size())));
    const Result<Intro> intro = reader.read_final(command.request.code, Final::Patient);
    // This must come before the check of the intro, which would return the code as an error.
    if (code_of(intro) == QOR_MFP_MULTI_BLOCKS_READ) {
      QOR_TRY(stream, read_stream(reader.port(), rest.size()));
      // A stream that ends early still counts for the bytes it brought.
      advance(done, copy_bytes(stream, rest));
      return done == buffer.size() ? Status{} : fail(QOR_READING_ERROR);
    }
    QOR_CHECK(intro);
    QOR_TRY(data, read_exact_block(reader, *intro, chunk));
    advance(done, copy_bytes(data, rest));
  } while (done < buffer.size());
  return {};
}

Status write_chunks(Reader& reader, KeyedCommand command, uint16_t address, ByteView data,
                    uint16_t& done) {
  done = 0;
  if (data.size() > kMaxLength) return fail(QOR_BUFFER_OVERFLOW);
  // This keeps the subtraction below from wrapping. A 16-byte key leaves 168 bytes of data in a
  // chunk, a 6-byte key 178.
  if (command.key.size() > kAesKeySize) return fail(QOR_PARAMETERS_ERROR);
  do {
    const ByteView chunk = at_most(data.subspan(done), kMaxChunk - command.key.size());
    QOR_CHECK(
        reader.send(command.request,
                    Block{}.le16(address + done).le16(chunk.size()).bytes(command.key).bytes(chunk),
                    Final::Patient));
    advance(done, chunk.size());
  } while (done < data.size());
  return {};
}

}  // namespace qor::mifare
