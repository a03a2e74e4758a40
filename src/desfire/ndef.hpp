// A DESFire card as an NFC Forum Type 4 tag. It is prepared and written with the reader's DESFire
// commands, and read with APDUs as any other Type 4 tag would be.
#pragma once

#include <string>

#include "core/reader.hpp"

namespace qor::desfire {

// Erases the card. A size of 0 takes the free memory.
Status format_for_ndef(Reader& reader, uint32_t file_size);

// `contents` are NLEN and the message.
Status write_ndef_file(Reader& reader, ByteView contents);
Status write_ndef_uri(Reader& reader, std::string_view uri);

// Without NLEN.
Result<Bytes> read_ndef_message(Reader& reader);
// The first record's payload without its 0 bytes, of which a URI's "no prefix" code is one.
Result<std::string> read_ndef_text(Reader& reader);

}  // namespace qor::desfire
