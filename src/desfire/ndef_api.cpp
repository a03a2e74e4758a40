/*
 * Hands a message to the caller's buffer; the status tells of reading alone, not of copying.
 */
#include "desfire/ndef_api.hpp"

namespace qor::desfire {

Status deliver_message(const Result<Bytes>& message, ByteSpan buffer, uint32_t& length) {
  length = message ? static_cast<uint32_t>(copy_bytes(*message, buffer)) : 0;
  return status_of(message);
}

}  // namespace qor::desfire
