// The C forms of the APDU exchange.
#pragma once

#include "iso14443_4/apdu_channel.hpp"

namespace qor::apdu_api {

using Encoder = Result<Bytes> (*)(const Apdu&);

// `ne` and `sw` are also set for a response that is too long for its buffer.
Status transceive(Reader& reader, Encoder encode, const Apdu& apdu, ByteSpan response, uint32_t& ne,
                  std::span<uint8_t, kStatusWordSize> sw);

Status transceive_to_heap(Reader& reader, ByteView command, uint8_t*& response, uint32_t& size);

// Gives `szRApdu`.
Result<char*> transceive_hex(Reader& reader, std::string_view command);

}  // namespace qor::apdu_api
