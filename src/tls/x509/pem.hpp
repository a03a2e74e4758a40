// PEM blocks (RFC 7468), whatever their label.
#pragma once

#include <vector>

#include "base/bytes.hpp"

namespace qor::tls {

// A line that begins with "-" opens a block, and the next such line closes it.
std::vector<Bytes> pem_blocks(ByteView text);

// Passes over everything outside the alphabet, padding included, and over a last lone digit.
Bytes decode_base64(ByteView text);

}  // namespace qor::tls
