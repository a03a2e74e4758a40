/*
 * Turns content into records and back under the current protection, numbering the records of this
 * direction from 0. The sequence number is never sent as a header field, so both ends must count
 * alike. New keys wait in pending_ until change_cipher puts them to use.
 */
#include "tls/record/direction.hpp"

#include "base/byte_writer.hpp"

namespace qor::tls {

std::optional<RecordHeader> read_record_header(ByteView bytes) {
  if (bytes.size() < kRecordHeaderSize) return std::nullopt;
  return RecordHeader{.type = static_cast<Content>(bytes[0]),
                      .version = static_cast<uint16_t>(big_endian(bytes.subspan(1, 2))),
                      .size = static_cast<uint16_t>(big_endian(bytes.subspan(3, 2)))};
}

Status Direction::seal(Content type, uint16_t version, ByteView content, ByteQueue& to) {
  // The number is used up even if sealing fails, because GCM builds its nonce from it and must not
  // repeat one under the same key.
  const RecordId id{sequence_++, type, version};
  QOR_TRY(fragment, std::visit([&](auto& cipher) { return cipher.seal(id, content); }, current_));
  const Bytes header = ByteWriter{}.u8(wire(type)).be16(version).be16(fragment.size()).take();
  // Room is made only after sealing, so a failure leaves the queue untouched.
  const ByteSpan record = to.extend(header.size() + fragment.size());
  copy_bytes(header, record);
  copy_bytes(fragment, record.subspan(header.size()));
  return {};
}

Result<Bytes> Direction::seal(Content type, uint16_t version, ByteView content) {
  ByteQueue record;
  QOR_CHECK(seal(type, version, content, record));
  return to_bytes(record.view());
}

Result<ByteView> Direction::open(const RecordHeader& header, ByteView fragment) {
  const RecordId id{sequence_, header.type, header.version};
  QOR_TRY(content, std::visit([&](auto& cipher) { return cipher.open(id, fragment); }, current_));
  ++sequence_;  // only now, or a forged record could take the place of a real one
  return content;
}

Status Direction::change_cipher() {
  if (!pending_) return fail(kFailed);
  current_ = std::move(*pending_);
  pending_.reset();
  // The count starts again with the new keys, as it does at the other end.
  sequence_ = 0;
  return {};
}

}  // namespace qor::tls
