// Commands to an Ultralight C through a reader that is in transparent mode.
#pragma once

#include "core/reader.hpp"
#include "iso14443_4/desfire_host/key.hpp"

namespace qor::ultralight_c {

inline constexpr size_t kPageSize = 4;

// QOR_AUTH_ERROR when the card refuses, or does not prove that it has the key.
Status authenticate(Reader& reader, const desfire_host::Key& key);

// Every answer must be the card's alone: one of another length, or a read whose CRC does not
// match, is QOR_COMMUNICATION_BREAK or QOR_COMMUNICATION_ERROR.
Status read_page(Reader& reader, uint8_t page, std::span<uint8_t, kPageSize> data);
// QOR_WRITING_ERROR when the card refuses.
Status write_page(Reader& reader, uint8_t page, FixedView<kPageSize> data);

// As the C API reports these three: -1 for the card's refusal, and otherwise the status.
int outcome(const Status& status);

}  // namespace qor::ultralight_c

// The C API's tag object. These cards need no state on the host.
struct mifare_ultralight_tag {};
