// Base64 (RFC 4648, 4).
#pragma once

#include <optional>
#include <string>

#include "base/bytes.hpp"

namespace qor {

// With padding and without line breaks.
std::string to_base64(ByteView bytes);

// Skips whatever is not in the alphabet, and does not insist on padding. Nothing for digits after
// the padding, or for a last group of one digit.
std::optional<Bytes> from_base64(std::string_view text);

}  // namespace qor
