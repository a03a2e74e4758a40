#include "iso14443_4/sam/sam_api.hpp"

namespace qor::sam::api {

Status deliver_data(const Result<ApduResponse>& response, ByteSpan data, uint8_t& length) {
  length = 0;
  if (!response) return fail(response.error());
  if (response->data.size() > data.size()) return fail(QOR_BUFFER_OVERFLOW);
  length = low_byte(copy_bytes(response->data, data));
  return {};
}

Status read_identity(Reader& reader, uint32_t& type, std::span<uint8_t, 7> uid) {
  type = 0;
  QOR_TRY(response, get_version(Channel{reader}));
  if (!response.ok()) return {};
  QOR_TRY(identity, decode_identity(response.data));
  type = identity.type;
  copy_bytes(identity.uid, uid);
  return {};
}

}  // namespace qor::sam::api
