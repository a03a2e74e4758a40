// The C forms of the mode switch and the block exchanges.
#pragma once

#include "iso14443_4/blocks.hpp"

namespace qor::iso14443_4_api {

// Clears every output, and fills those that the answer reaches.
Status enter_with_ats(Reader& reader, ByteSpan ats, uint8_t& ats_size, ByteSpan uid,
                      uint8_t& uid_size, uint8_t& sak);

// `size` counts what was stored, also after a failure.
Status transceive(Reader& reader, const Apdu& apdu, ByteSpan response, uint32_t& size,
                  std::span<uint8_t, kStatusWordSize> sw);

Result<std::pair<Bytes, uint32_t>> bytes_and_value(Result<CardBlock> block);

}  // namespace qor::iso14443_4_api
