// An exchange whose frames the caller builds and judges.
#pragma once

#include "core/reader.hpp"

namespace qor {

// The lengths tell how far a failed exchange has come. `response` has room for any block.
Status exchange_raw(Reader& reader, ByteView intro, ByteView block, ByteSpan answer,
                    uint32_t& answer_length, ByteSpan response, uint32_t& response_length);

}  // namespace qor
