// Several cards in the field at once: find them, and choose the one that later commands reach.
#pragma once

#include "core/reader.hpp"

namespace qor {

struct Enumeration {
  uint8_t card_count;
  uint8_t list_size;
};

Status enable_anticollision(Reader& reader);
Status disable_anticollision(Reader& reader);
Result<std::pair<uint8_t, uint8_t>> read_anticollision_status(Reader& reader);

// Also keeps the list's size in `uid_list_size`, which list_cards() wants to be given.
Result<Enumeration> enumerate_cards(Reader& reader);
Result<Bytes> list_cards(Reader& reader, uint8_t list_size);

// Gives a byte whose meaning is the reader's.
Result<uint8_t> select_card(Reader& reader, ByteView uid);
Status deselect_card(Reader& reader);

}  // namespace qor
