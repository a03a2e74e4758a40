// Subscriptions of sectors and blocks, and the administration card of bus readers.
#pragma once

#include "core/reader.hpp"

namespace qor {

Status subscribe_block(Reader& reader, uint8_t block, uint32_t value);
Status subscribe_sector(Reader& reader, uint8_t sector, uint32_t value);

// The top byte of `value` is not sent.
Status make_bus_admin_card(Reader& reader, uint32_t value, FixedView<8> data);

}  // namespace qor
