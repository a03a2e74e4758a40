/*
 * Finds the NDEF file of a Type 4 tag by way of its capability container and moves bytes in and
 * out of it with ISO 7816-4 commands. The application is selected first, then the capability file,
 * and last the file that the container names, since a binary read or update works on whatever file
 * is selected at that moment. An NdefFile is thus good only until something else is selected or
 * the card is deselected. Transport failures and refusals by the card both end as the one status
 * that the caller chose.
 */
#include "ndef/containers/ndef_file.hpp"

#include "iso14443_4/apdu_channel.hpp"
#include "iso14443_4/blocks.hpp"

namespace qor::ndef {
namespace {

constexpr uint8_t kSelect = 0xA4;
constexpr uint8_t kReadBinary = 0xB0;
constexpr uint8_t kUpdateBinary = 0xD6;

constexpr ByteArray<2> kCapabilityFile{0xE1, 0x03};
constexpr ByteArray<2> kFileControlTlv{0x04, 0x06};

constexpr size_t kLengthSize = 2;  // of CCLEN and NLEN
// The sum of the fields that parse_capabilities() reads: 2 + 1 + 2 + 2 + 2 + 2 + 2 + 2. It also
// serves as the lowest MLe that is accepted.
constexpr size_t kMinCapabilitySize = 15;
constexpr size_t kMinFileSize = 5;
constexpr size_t kMaxReadPiece = 246;
constexpr size_t kMaxWritePiece = 255;
// With the top bit of P1 set, the offset would name another file.
constexpr size_t kMaxOffset = 0x7FFF;

Apdu select_application() { return {0x00, kSelect, 0x04, 0x00, kNdefApplicationName, 256}; }
Apdu select_file(ByteView id) { return {0x00, kSelect, 0x00, 0x0C, id}; }

// P1 takes the high byte of the offset and P2 the low one: 0x0102 goes out as 01 02.
Apdu read_binary(size_t offset, size_t count) {
  return {
      0x00, kReadBinary, low_byte(offset >> 8), low_byte(offset), {}, static_cast<uint32_t>(count)};
}

Apdu update_binary(size_t offset, ByteView bytes) {
  return {0x00, kUpdateBinary, low_byte(offset >> 8), low_byte(offset), bytes};
}

// The data of an exchange that went well, and that the card ended with 90 00.
Result<Bytes> accepted(Result<ApduResponse> response, QOR_STATUS error) {
  if (!response || !response->ok()) return fail(error);
  return std::move(response->data);
}

// A short answer counts as a failure, so callers can index the result without a check of their
// own.
Result<Bytes> read_exactly(Reader& reader, size_t offset, size_t count, QOR_STATUS error) {
  if (offset > kMaxOffset) return fail(error);
  QOR_TRY(bytes, accepted(transceive_in_blocks(reader, read_binary(offset, count)), error));
  if (bytes.size() != count) return fail(error);
  return std::move(bytes);
}

Status write_at_once(Reader& reader, size_t offset, ByteView bytes) {
  const Apdu update = update_binary(offset, bytes);
  return status_of(accepted(transceive_in_blocks(reader, update), QOR_WRITING_ERROR));
}

// Running out of bytes gives the same status as a wrong value. CCLEN is skipped because the size
// of what was read stands for it, and bytes after the access conditions are ignored.
Result<Type4Capabilities> parse_capabilities(ByteView file) {
  ByteReader fields{file, QOR_NDEF_UNSUPPORTED_CARD_TYPE};
  QOR_CHECK(fields.skip(kLengthSize));
  QOR_TRY(version, fields.u8());
  QOR_TRY(max_read, fields.be16());
  QOR_TRY(max_write, fields.be16());
  QOR_TRY(tlv_head, fields.array<2>());
  QOR_TRY(file_id, fields.array<2>());
  QOR_TRY(file_size, fields.be16());
  QOR_TRY(access, fields.array<2>());
  // Later code leans on these limits: a file size of at least 5 keeps max_message_size() from
  // wrapping, and a nonzero MLc lets the loop in write() advance.
  if ((version != 0x10 && version != 0x20) || tlv_head != kFileControlTlv ||
      max_read < kMinCapabilitySize || max_write == 0 || file_size < kMinFileSize) {
    return fail(fields.error());
  }
  return Type4Capabilities{
      low_byte(file.size()), max_read, max_write, file_id, file_size, access[0], access[1]};
}

}  // namespace

Result<Type4Capabilities> read_type4_capabilities(Reader& reader) {
  const auto ask = [&](const Apdu& apdu) {
    return accepted(transceive(reader, apdu), QOR_NDEF_UNSUPPORTED_CARD_TYPE);
  };
  if (!enter_iso14443_4(reader)) return fail(QOR_NDEF_UNSUPPORTED_CARD_TYPE);
  QOR_CHECK(ask(select_application()));
  QOR_CHECK(ask(select_file(kCapabilityFile)));
  // CCLEN counts itself, so the second read starts at 0 again: 00 0F asks for 15 bytes.
  QOR_TRY(length, ask(read_binary(0, kLengthSize)));
  QOR_TRY(file, ask(read_binary(0, big_endian(length))));
  return parse_capabilities(file);
}

Result<NdefFile> NdefFile::open(Reader& reader) {
  QOR_TRY(capabilities, read_type4_capabilities(reader));
  QOR_CHECK(accepted(transceive_in_blocks(reader, select_file(capabilities.file_id)),
                     QOR_NDEF_UNSUPPORTED_CARD_TYPE));
  return NdefFile{reader, capabilities};
}

size_t NdefFile::max_message_size() const { return capabilities_.file_size - kLengthSize; }

Result<size_t> NdefFile::read_length(QOR_STATUS error) {
  QOR_TRY(length, read_exactly(reader_, 0, kLengthSize, error));
  return size_t{big_endian(length)};
}

// The card may return less than was asked, so each read starts where the bytes received so far
// end. With full answers, 500 bytes come as 246, 246 and 8; a length of 0 sends nothing.
Result<Bytes> NdefFile::read_message(size_t length, QOR_STATUS error) {
  Bytes message;
  while (message.size() < length) {
    const Apdu read =
        read_binary(kLengthSize + message.size(), std::min(kMaxReadPiece, length - message.size()));
    QOR_TRY(piece, accepted(transceive(reader_, read), error));
    // An empty piece would repeat the same read forever.
    if (piece.empty()) return fail(error);
    append(message, piece);
  }
  return message;
}

Result<Bytes> NdefFile::read_field(size_t offset, size_t count, QOR_STATUS error) {
  return read_exactly(reader_, kLengthSize + offset, count, error);
}

Status NdefFile::write_length(size_t length) {
  return write_at_once(reader_, 0, ByteWriter{}.be16(length));
}

// With a limit of 58, 130 bytes go out as 58, 58 and 14. A failure stops the loop and leaves the
// earlier pieces on the tag.
Status NdefFile::write(size_t offset, ByteView bytes, size_t max_piece) {
  max_piece = std::min({max_piece, size_t{capabilities_.max_write}, kMaxWritePiece});
  for (size_t done = 0; done < bytes.size(); done += max_piece) {
    const ByteView piece = at_most(bytes.subspan(done), max_piece);
    const Apdu update = update_binary(kLengthSize + offset + done, piece);
    QOR_CHECK(accepted(transceive(reader_, update), QOR_WRITING_ERROR));
  }
  return {};
}

Status NdefFile::write_byte(size_t offset, uint8_t byte) {
  return write_at_once(reader_, kLengthSize + offset, {&byte, 1});
}

}  // namespace qor::ndef
