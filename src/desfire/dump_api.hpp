// A help for debugging programs that use the DESFire functions.
#pragma once

#include "base/bytes.hpp"

namespace qor::desfire {

// Each byte as two hex digits and a blank, as one line of standard output.
void print_hex_line(ByteView bytes);

}  // namespace qor::desfire
