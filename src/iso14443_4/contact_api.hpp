// The C forms of the contact slot and the transparent mode.
#pragma once

#include "iso14443_4/contact.hpp"
#include "iso14443_4/transparent.hpp"

namespace qor::contact_api {

Result<Bytes> open_slot(Reader& reader, uint8_t mode, size_t atr_capacity);

// `received` also counts an answer that is too short.
Status exchange_raw(Reader& reader, ByteView frame, ByteSpan answer, uint32_t& received);

}  // namespace qor::contact_api
