// The message that the reader shows when it plays a tag. Each write replaces the whole message.
// One that does not fit is QOR_MAX_SIZE_EXCEEDED, and nothing is sent.
#pragma once

#include "core/reader.hpp"
#include "ndef/record.hpp"

namespace qor::ndef {

// Into the reader's non-volatile memory.
Status store_emulated_record(Reader& reader, const Record& record);
// The same, with an Android application record after it.
Status store_emulated_record_with_app(Reader& reader, Record record, ByteView package_name);

// Into the reader's RAM, where there is more room.
Status load_emulated_record(Reader& reader, const Record& record);

}  // namespace qor::ndef
