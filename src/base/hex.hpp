#pragma once

#include <string>

#include "base/bytes.hpp"

namespace qor {

enum class LetterCase { Lower, Upper };

std::string to_hex(ByteView bytes, LetterCase letters = LetterCase::Upper,
                   std::string_view separator = "");

// Skips whatever stands between the pairs of digits, and stops at a digit that stands alone.
Bytes from_hex(std::string_view text);

}  // namespace qor
