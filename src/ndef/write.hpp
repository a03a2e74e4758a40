// Changing the card in the field. Each operation reads the card afresh, and invalidates the cache.
#pragma once

#include "core/reader.hpp"
#include "ndef/edit.hpp"
#include "ndef/mirror.hpp"

namespace qor::ndef {

// `formatted` becomes 1 when the card had to be formatted first, and else 0.
Status append_record(Reader& reader, size_t message_number, const Record& record,
                     uint8_t& formatted);
Status erase_records(Reader& reader, size_t message_number, Erase what);
Status format_card(Reader& reader);
Status format_card_as(Reader& reader, uint8_t card_type);

// With a mirror of nothing, the tag's mirror is switched off.
Status append_mirrored_record(Reader& reader, size_t message_number, const Record& record,
                              const Mirror& mirror, uint8_t& formatted);

}  // namespace qor::ndef
