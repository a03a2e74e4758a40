// The steps of an exchange on the caller's own buffers.
#pragma once

#include "core/reader.hpp"

namespace qor::frame_api {

// `block` includes the place of the checksum.
uint8_t checksum_of_block(ByteView block);
uint8_t store_checksum(ByteSpan block);

// Both leave the reader's intro in the buffer, good or not.
Status handshake(Reader& reader, std::span<uint8_t, 7> intro, uint8_t& length);
Status read_final(Reader& reader, std::span<uint8_t, 7> intro, uint8_t command, Final final);

Status read_block(Reader& reader, ByteSpan block);

}  // namespace qor::frame_api
