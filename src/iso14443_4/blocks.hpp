// ISO/IEC 14443-4 block by block, with the host doing the chaining.
#pragma once

#include "core/reader.hpp"
#include "iso14443_4/apdu.hpp"
#include "iso14443_4/mode.hpp"

namespace qor {

struct CardBlock {
  Bytes bytes;         // the PCB, then the information field; empty when the card sent nothing
  uint8_t more = 0;    // not 0: the card is chaining
  uint32_t value = 0;  // the reader's own

  ByteView information() const { return ByteView{bytes}.subspan(bytes.empty() ? 0 : 1); }
};

// At most 254 bytes. With `chaining`, another block of ours is to follow.
Result<CardBlock> exchange_i_block(Reader& reader, ByteView information,
                                   uint8_t timeout = kBlockTimeout, bool chaining = false);
// An `ack` of 1 is R(ACK).
Result<CardBlock> exchange_r_block(Reader& reader, uint8_t ack, uint8_t timeout = kBlockTimeout);

// An APDU that fits one I-block. More than Ne bytes of data is QOR_MAX_SIZE_EXCEEDED.
Result<ApduResponse> transceive_in_blocks(Reader& reader, const Apdu& apdu);

struct ChainedResponse {
  Bytes bytes;  // after a failure, what had come before it
  size_t last_block_size = 0;
  Status status;
};

// The same before the response is taken apart. `limit` counts the status word.
ChainedResponse collect_in_blocks(Reader& reader, const Apdu& apdu, size_t limit);

// The reader's I-block channel, which carries native DESFire frames while it is started.
Status start_block_channel(Reader& reader);
Status stop_block_channel(Reader& reader);
// The intro's length byte, PAR1 and PAR0.
Status configure_block_channel(Reader& reader, FixedView<3> configuration);
// `more` is always 0 here.
Result<CardBlock> exchange_on_channel(Reader& reader, ByteView information, uint8_t timeout,
                                      bool chaining = false);

}  // namespace qor
