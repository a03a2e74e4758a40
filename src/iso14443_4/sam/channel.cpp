#include "iso14443_4/sam/channel.hpp"

namespace qor::sam {

Result<ApduResponse> Channel::exchange(const Apdu& command) {
  QOR_TRY(bytes, transceive_raw(reader_, encode_short_apdu(command)));
  ApduResponse response = decode_response(bytes).value_or(ApduResponse{});
  copy_bytes(ByteWriter{}.be16(response.sw), sw_);
  return response;
}

Result<Bytes> Channel::expect(const Apdu& command, uint16_t sw, QOR_STATUS refused) {
  QOR_TRY(response, exchange(command));
  if (response.sw != sw) return fail(refused);
  return std::move(response.data);
}

}  // namespace qor::sam
