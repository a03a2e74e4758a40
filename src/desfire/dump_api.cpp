#include "desfire/dump_api.hpp"

#include <cstdio>

namespace qor::desfire {

void print_hex_line(ByteView bytes) {
  for (const uint8_t byte : bytes) std::printf("%02X ", byte);
  std::putchar('\n');
}

}  // namespace qor::desfire
