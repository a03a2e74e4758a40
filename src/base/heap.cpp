#include "base/heap.hpp"

#include <cstdlib>
#include <new>

#include <malloc.h>

namespace qor {

uint8_t* heap_buffer(size_t size) {
  auto* buffer = static_cast<uint8_t*>(std::calloc(size + 1, 1));
  if (!buffer) throw std::bad_alloc{};
  return buffer;
}

uint8_t* heap_copy(ByteView bytes) {
  uint8_t* const copy = heap_buffer(bytes.size());
  std::copy(bytes.begin(), bytes.end(), copy);
  return copy;
}

char* heap_copy(std::string_view text) {
  return reinterpret_cast<char*>(heap_copy(as_bytes(text)));
}

void heap_free(void* buffer) {
  if (buffer) wipe(buffer, malloc_usable_size(buffer));
  std::free(buffer);
}

}  // namespace qor
