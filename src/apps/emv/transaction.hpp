// A record of the transaction log (EMV Book 3, Annex D) as text.
#pragma once

#include <string>

#include "apps/emv/tree.hpp"

namespace qor::emv {

// Nibbles above 9 count as what they are, and more than 19 digits wrap around.
uint64_t from_bcd(ByteView bcd);

// `entries` are those of the log format. EMV_ERR_READING_RECORD when a field lies outside the
// record, and EMV_ERR_TAG_WRONG_SIZE when it cannot hold what its tag stands for.
Result<std::string> describe_transaction(const Node* entries, ByteView record);

}  // namespace qor::emv
