// The outputs of <qor/sam.h> that are written whatever the outcome.
#pragma once

#include "iso14443_4/sam/authentication.hpp"
#include "iso14443_4/sam/key_entry.hpp"
#include "iso14443_4/sam/version.hpp"

namespace qor::sam::api {

Status deliver_data(const Result<ApduResponse>& response, ByteSpan data, uint8_t& length);
Status read_identity(Reader& reader, uint32_t& type, std::span<uint8_t, 7> uid);

}  // namespace qor::sam::api
