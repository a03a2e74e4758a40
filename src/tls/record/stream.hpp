// Incoming bytes: cut into records, unprotected, and handed on by content type.
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

// Gives the size of the records that these bytes completed. Any failure breaks the context.
Result<size_t> consume_stream(Context& context, ByteView bytes, ChainCheck check);

// The record that `bytes` starts with. Gives its size, or 0 when it is not all there.
Result<size_t> receive_record(Context& context, ByteView bytes, ChainCheck check);

// Draws the output queue's release time, as a record that fails its check does.
void draw_release_time(Context& context);

// Below `limit`; a limit of 0 is none.
uint32_t random_number(uint32_t limit);

}  // namespace qor::tls
