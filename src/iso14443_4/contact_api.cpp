#include "iso14443_4/contact_api.hpp"

namespace qor::contact_api {

Result<Bytes> open_slot(Reader& reader, uint8_t mode, size_t atr_capacity) {
  QOR_TRY(atr, open_contact_slot(reader, mode));
  if (atr.size() > atr_capacity) return fail(QOR_NO_MEMORY_ERROR);
  return std::move(atr);
}

Status exchange_raw(Reader& reader, ByteView frame, ByteSpan answer, uint32_t& received) {
  received = 0;
  QOR_TRY(count, exchange_transparent_into(reader, frame, answer));
  received = static_cast<uint32_t>(count);
  if (count != answer.size()) return fail(QOR_COMMUNICATION_BREAK);
  return {};
}

}  // namespace qor::contact_api
