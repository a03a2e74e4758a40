// The commands of EMV Books 1 and 3 that the read-out needs.
#pragma once

#include "apps/emv/tags.hpp"
#include "core/reader.hpp"
#include "iso14443_4/apdu.hpp"

namespace qor::emv {

// These leave the status word to the caller.
Result<ApduResponse> select(Reader& reader, ByteView name);
Result<ApduResponse> get_processing_options(Reader& reader, ByteView data);
Result<ApduResponse> get_data(Reader& reader, Tag tag);
// Follows a request for another Le, and turns "end of record reached" into 90 00. A failed exchange
// is EMV_ERR_IN_CARD_READER.
Result<ApduResponse> request_record(Reader& reader, uint8_t sfi, uint8_t number);

// request_record(), with a refusal as EMV_ERR_READING_RECORD.
Result<Bytes> read_record(Reader& reader, uint8_t sfi, uint8_t number);

}  // namespace qor::emv
