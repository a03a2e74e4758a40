// Whole APDUs to the card in the field, or to the contact slot once the channel is routed there.
// The reader does the block framing. A card's refusal is no failure here: see require_success().
#pragma once

#include "core/reader.hpp"
#include "iso14443_4/apdu.hpp"

namespace qor {

// The longest that extended lengths allow.
inline constexpr size_t kMaxCommandApdu = 65'544;
inline constexpr size_t kMaxResponseApdu = 65'538;

// More than Ne bytes of data is QOR_BUFFER_SIZE_EXCEEDED; no status word is QOR_READING_ERROR.
Result<ApduResponse> transceive(Reader& reader, const Apdu& apdu);
// The same with a three-byte Le, however small Ne is.
Result<ApduResponse> transceive_extended(Reader& reader, const Apdu& apdu);

// Bytes as they are, both ways. A response above `limit` bytes is QOR_MAX_SIZE_EXCEEDED.
Result<Bytes> transceive_raw(Reader& reader, ByteView command, size_t limit = kMaxResponseApdu);

// The two halves of transceive_raw(). Between them is the intro of the response's first block.
Result<Intro> send_command_apdu(Reader& reader, ByteView command);
Result<Bytes> collect_response_apdu(Reader& reader, Intro intro, size_t limit);

// The read time-out while the card works on a command.
inline constexpr auto kApduTimeout = 1500ms;

}  // namespace qor
