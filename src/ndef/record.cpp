#include "ndef/record.hpp"

#include "base/byte_writer.hpp"

namespace qor::ndef {
namespace {

constexpr size_t kMaxShortPayload = 255;

size_t payload_length_width(uint8_t header) { return header & kShortRecord ? 1 : 4; }
size_t id_length_width(uint8_t header) { return header & kHasId ? 1 : 0; }

}  // namespace

Record make_record(uint8_t tnf, ByteView type, ByteView id, ByteView payload) {
  uint8_t header = kWholeMessage | (tnf & kTnfMask);
  if (!id.empty()) header |= kHasId;
  if (payload.size() <= kMaxShortPayload) header |= kShortRecord;
  return {header, type, id, payload};
}

Bytes encode(const Record& record) {
  if (!record.has_content()) return {};
  const ByteView type = record.has_type() ? record.type : ByteView{};
  const ByteView id = record.header & kHasId ? record.id : ByteView{};

  ByteWriter out;
  out.u8(record.header).u8(type.size());
  if (record.header & kShortRecord) {
    out.u8(record.payload.size());
  } else {
    out.be32(record.payload.size());
  }
  if (record.header & kHasId) out.u8(id.size());
  return out.bytes(type).bytes(id).bytes(record.payload).take();
}

Result<Record> decode(ByteReader& bytes) {
  QOR_TRY(head, RecordHead::decode(bytes));
  QOR_TRY(type, bytes.take(head.type_size));
  QOR_TRY(id, bytes.take(head.id_size));
  QOR_TRY(payload, bytes.take(head.payload_size));

  const Record bare{head.header};
  if (!bare.has_content()) return bare;
  return Record{head.header, bare.has_type() ? type : ByteView{}, id, payload};
}

size_t RecordHead::size(uint8_t header) {
  return 2 + payload_length_width(header) + id_length_width(header);
}

Result<RecordHead> RecordHead::decode(ByteReader& bytes) {
  QOR_TRY(header, bytes.u8());
  QOR_TRY(type_size, bytes.u8());
  QOR_TRY(payload_size, bytes.take(payload_length_width(header)));
  QOR_TRY(id_size, bytes.take(id_length_width(header)));
  return RecordHead{header, type_size, low_byte(big_endian(id_size)), big_endian(payload_size)};
}

}  // namespace qor::ndef
