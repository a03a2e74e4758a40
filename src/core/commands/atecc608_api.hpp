// The C shapes of the two ATECC608 commands that take any operation.
#pragma once

#include "core/commands/atecc608.hpp"

namespace qor {

// `data` is empty, without an address, where the caller passed null.
Status set_atecc(Reader& reader, AteccWrite operation, uint8_t parameter, ByteView data,
                 uint8_t length);

// The pointers may be null; `buffer` is empty when `length` is.
Status get_atecc(Reader& reader, AteccRead operation, uint8_t parameter, uint8_t* value0,
                 uint8_t* value1, ByteSpan buffer, uint8_t* length);

}  // namespace qor
