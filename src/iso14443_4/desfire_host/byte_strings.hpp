// Operations on byte strings that the cryptograms of NXP's secure cards are made with.
#pragma once

#include "base/bytes.hpp"

namespace qor::desfire_host {

// XORs as many bytes as both have.
void xor_into(ByteSpan target, ByteView mask);
void rotate_left(ByteSpan bytes, size_t count = 1);
Bytes rotated_left(ByteView bytes, size_t count = 1);
// By one bit, as one big-endian number.
void shift_left(ByteSpan bytes);

}  // namespace qor::desfire_host
