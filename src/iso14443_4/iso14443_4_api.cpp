#include "iso14443_4/iso14443_4_api.hpp"

namespace qor::iso14443_4_api {
namespace {

// Nothing, if the answer has ended.
Status take_counted(ByteReader& fields, ByteSpan to, uint8_t& size) {
  if (fields.empty()) return {};
  QOR_TRY(count, fields.u8());
  if (count > to.size()) return fail(QOR_MAX_SIZE_EXCEEDED);
  QOR_TRY(bytes, fields.take(count));
  size = low_byte(copy_bytes(bytes, to));
  return {};
}

}  // namespace

Status enter_with_ats(Reader& reader, ByteSpan ats, uint8_t& ats_size, ByteSpan uid,
                      uint8_t& uid_size, uint8_t& sak) {
  std::ranges::fill(ats, 0);
  std::ranges::fill(uid, 0);
  ats_size = uid_size = sak = 0;
  QOR_TRY(answer, enter_iso14443_4_with_ats(reader));
  ByteReader fields{answer};
  QOR_CHECK(take_counted(fields, ats, ats_size));
  QOR_CHECK(take_counted(fields, uid, uid_size));
  sak = fields.u8().value_or(0);
  if (!fields.empty()) return fail(QOR_BUFFER_OVERFLOW);
  return {};
}

Status transceive(Reader& reader, const Apdu& apdu, ByteSpan response, uint32_t& size,
                  std::span<uint8_t, kStatusWordSize> sw) {
  const ChainedResponse chained = collect_in_blocks(reader, apdu, response.size());
  size = static_cast<uint32_t>(copy_bytes(chained.bytes, response));
  QOR_CHECK(chained.status);
  std::ranges::fill(sw, 0);
  if (chained.last_block_size >= kStatusWordSize) {
    copy_bytes(ByteView{chained.bytes}.last(kStatusWordSize), sw);
  }
  return {};
}

Result<std::pair<Bytes, uint32_t>> bytes_and_value(Result<CardBlock> block) {
  QOR_CHECK(status_of(block));
  return std::pair{std::move(block->bytes), block->value};
}

}  // namespace qor::iso14443_4_api
