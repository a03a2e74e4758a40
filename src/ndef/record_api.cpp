#include "ndef/record_api.hpp"

#include "ndef/record.hpp"

namespace qor::ndef {
namespace {

Result<ByteView> field(bool used, const uint8_t* data, size_t size) {
  if (!used || size == 0) return ByteView{};
  if (!data) return fail(QOR_PARAMETERS_ERROR);
  return ByteView{data, size};
}

Result<Record> to_record(const ndef_record& described) {
  const Record bare{described.header};
  const bool has_id = bare.has_content() && (bare.header & kHasId);
  QOR_TRY(type, field(bare.has_type(), described.type, described.type_length));
  QOR_TRY(id, field(has_id, described.id, described.id_length));
  QOR_TRY(payload, field(bare.has_content(), described.payload, described.payload_length));
  return Record{bare.header, type, id, payload};
}

}  // namespace

Status encode_described(const ndef_record& described, ByteSpan out, uint32_t& size,
                        uint32_t* payload_offset) {
  size = 0;
  if (payload_offset) *payload_offset = 0;
  QOR_TRY(record, to_record(described));

  out[0] = record.header;
  if (record.tnf() == kTnfEmpty) std::ranges::fill(out.subspan(1, 3), 0);
  size = static_cast<uint32_t>(copy_bytes(encode(record), out));
  if (payload_offset) *payload_offset = size - static_cast<uint32_t>(record.payload.size());
  return {};
}

}  // namespace qor::ndef
