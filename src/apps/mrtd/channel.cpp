#include "apps/mrtd/channel.hpp"

#include "apps/mrtd/secure_messaging.hpp"
#include "base/ber.hpp"
#include "iso14443_4/apdu_channel.hpp"

namespace qor::mrtd {
namespace {

constexpr uint8_t kSelect = 0xA4;
constexpr uint8_t kReadBinary = 0xB0;
constexpr ber::Tag kOffset = 0x54;
constexpr ber::Tag kDiscretionaryData = 0x53;

constexpr size_t kMaxAnswer = 300;
// The tag and the longest length field.
constexpr size_t kFileHeaderSize = 4;
// With its padding and the other data objects, this fits a short response.
constexpr size_t kMaxChunk = 224;
// The top bit of P1 would name another file (ICAO 9303 part 10, 3.6.3).
constexpr size_t kMaxNearOffset = 0x7FFF;

Result<size_t> file_size(ByteView header) {
  ByteReader fields{header, QOR_PARAMETERS_ERROR};
  QOR_CHECK(fields.skip(1));
  QOR_TRY(length, read_chip_length(fields));
  return fields.position() + length;
}

}  // namespace

Result<ApduResponse> send_raw(Reader& reader, ByteView command) {
  QOR_TRY(answer, transceive_raw(reader, command, kMaxAnswer));
  return decode_response(answer, QOR_APDU_TRANSCEIVE_ERROR);
}

Result<Bytes> Channel::read_file(FileId id) {
  QOR_CHECK(send({.ins = kSelect, .p1 = 0x02, .p2 = 0x0C, .data = ByteWriter{}.be16(id)}));
  QOR_TRY(file, read_chunk(0, kFileHeaderSize));
  QOR_TRY(size, file_size(file));
  while (file.size() < size) {
    QOR_TRY(chunk, read_chunk(file.size(), size - file.size()));
    if (chunk.empty()) return fail(QOR_READING_ERROR);
    append(file, chunk);
  }
  log_.record(id, file);
  return std::move(file);
}

Result<Bytes> Channel::send(const Apdu& command) {
  QOR_TRY(protected_command, protect_command(keys_, ++ssc_, command));
  QOR_TRY(response, send_raw(reader_, protected_command));
  ++ssc_;
  // A chip may refuse in the clear. Success has to come with a MAC.
  if (response.data.empty() && !response.ok()) return fail(status_of_word(response.sw));
  QOR_TRY(data, unprotect_response(keys_, ssc_, response));
  return require_success(ApduResponse{std::move(data), response.sw});
}

// The chip may give less than it is asked for, but not more.
Result<Bytes> Channel::read_chunk(size_t offset, size_t wanted) {
  const size_t count = std::min(wanted, kMaxChunk);
  QOR_TRY(chunk, offset <= kMaxNearOffset ? read_near(offset, count) : read_far(offset, count));
  if (chunk.size() > count) return fail(QOR_READING_ERROR);
  return std::move(chunk);
}

Result<Bytes> Channel::read_near(size_t offset, size_t count) {
  return send({.ins = kReadBinary,
               .p1 = low_byte(offset >> 8),
               .p2 = low_byte(offset),
               .ne = low_byte(count)});
}

Result<Bytes> Channel::read_far(size_t offset, size_t count) {
  const Bytes position =
      offset <= UINT16_MAX ? ByteWriter{}.be16(offset).take() : ByteWriter{}.be24(offset).take();
  // Le counts the tag and the length of the object that the bytes come in.
  const size_t object_size = ber::encode(kDiscretionaryData, Bytes(count)).size();
  QOR_TRY(answer, send({.ins = kReadBinaryFar,
                        .data = ber::encode(kOffset, position),
                        .ne = low_byte(object_size)}));
  QOR_TRY(object, ber::Reader{answer, QOR_READING_ERROR}.expect(kDiscretionaryData));
  return to_bytes(object.value);
}

}  // namespace qor::mrtd
