// A credit kept twice in sector 15, so that it survives the loss of one block.
#pragma once

#include "card/mifare/key.hpp"
#include "core/reader.hpp"

namespace qor::mifare {

Result<int32_t> read_balance(Reader& reader, const Key& key);
Status write_balance(Reader& reader, const Key& key, int32_t credit);

}  // namespace qor::mifare
