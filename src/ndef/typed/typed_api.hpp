// Typed records between the caller's texts and their place on a card or in the reader.
#pragma once

#include "core/reader.hpp"
#include "ndef/typed/wifi.hpp"

namespace qor::ndef {

// `destination` is a QOR_NDEF_DESTINATION. A record that could not be composed is not written.
Status write_typed(Reader& reader, uint8_t destination, const Result<TypedRecord>& record);

// These read the first record of the card. QOR_NDEF_MESSAGE_NOT_COMPATIBLE for another kind.

using TextBuffer = std::span<char>;

// One buffer for each field of the kind.
Status read_fields(Reader& reader, const Kind& kind, std::initializer_list<TextBuffer> fields);
// The one field of the kind, without a terminator.
Status read_bare_field(Reader& reader, const Kind& kind, TextBuffer field);
Status read_wifi(Reader& reader, TextBuffer ssid, TextBuffer authentication, TextBuffer encryption,
                 TextBuffer key);
Result<std::string> read_bluetooth(Reader& reader);

}  // namespace qor::ndef
