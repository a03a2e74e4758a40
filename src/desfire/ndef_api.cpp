#include "desfire/ndef_api.hpp"

#include <cstdio>

namespace qor::desfire {

Status deliver_message(const Result<Bytes>& message, ByteSpan buffer, uint32_t& length) {
  length = message ? static_cast<uint32_t>(copy_bytes(*message, buffer)) : 0;
  return status_of(message);
}

void print_hex_line(ByteView bytes) {
  for (const uint8_t byte : bytes) std::printf("%02X ", byte);
  std::putchar('\n');
}

}  // namespace qor::desfire
