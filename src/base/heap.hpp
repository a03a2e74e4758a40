// Buffers that the caller of the C API releases with VXFree().
#pragma once

#include "base/bytes.hpp"

namespace qor {

// `size` zeros and a 0 byte after them, so never null. Throws std::bad_alloc.
uint8_t* heap_buffer(size_t size);
// A copy with a 0 byte after it, so never null. Throws std::bad_alloc.
uint8_t* heap_copy(ByteView bytes);
char* heap_copy(std::string_view text);

// Wipes and releases any buffer from malloc().
void heap_free(void* buffer);

}  // namespace qor
