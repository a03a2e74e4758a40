// Raw frames to the card through the reader's PN512 front end. The flags and the value that go
// with them are the reader's to interpret.
#pragma once

#include "core/reader.hpp"

namespace qor {

// One frame of at most 248 bytes. Gives the reader's answer block as it is.
Result<Bytes> exchange_front_end_frame(Reader& reader, const std::array<bool, 5>& flags,
                                       uint32_t value, ByteView frame);

// From here to stop_transparent_mode(), every byte written goes to the card: send no commands.
// The port keeps `port_timeout` afterwards.
Status start_transparent_mode(Reader& reader, const std::array<bool, 3>& flags, uint32_t value,
                              Milliseconds port_timeout);
Status stop_transparent_mode(Reader& reader);

// Each frame first drops what waits on the link: that is left of an earlier answer, never this
// frame's. An empty frame drops nothing, so that the caller can read on.

// Fewer than `count` bytes is QOR_COMMUNICATION_BREAK.
Result<Bytes> exchange_transparent(Reader& reader, ByteView frame, size_t count);
// The same, but it is no failure when the buffer is not filled. Says how many bytes came.
Result<size_t> exchange_transparent_into(Reader& reader, ByteView frame, ByteSpan buffer);
// A card's answer of exactly `count` bytes. Fewer is QOR_COMMUNICATION_BREAK, and more waiting
// behind them is QOR_COMMUNICATION_ERROR: such bytes are not this frame's answer alone.
Result<Bytes> exchange_with_card(Reader& reader, ByteView frame, size_t count);

}  // namespace qor
