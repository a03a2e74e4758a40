#pragma once

#include "core/reader.hpp"

namespace qor {

struct CardSize {
  uint32_t linear = 0;  // what LinearRead() and LinearWrite() reach
  uint32_t total = 0;
};

// QOR_UNSUPPORTED_CARD_TYPE for a type whose size is not known.
Result<CardSize> card_size(uint8_t card_type);

// For such a type this also sets both outputs to 0.
Status get_card_size(Reader& reader, uint32_t& linear, uint32_t& total);

}  // namespace qor
