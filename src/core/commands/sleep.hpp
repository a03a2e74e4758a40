// The reader's sleep mode.
#pragma once

#include "core/reader.hpp"

namespace qor {

Status enter_sleep(Reader& reader);
Status leave_sleep(Reader& reader);

// Makes a reader that may be asleep listen to the next command.
Status rouse(Reader& reader);

Result<uint8_t> read_auto_sleep(Reader& reader);
Status write_auto_sleep(Reader& reader, uint8_t value);

}  // namespace qor
