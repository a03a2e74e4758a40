// Value blocks. The reader deals with their redundant format on the card.
#pragma once

#include "card/mifare/block.hpp"

namespace qor::mifare {

struct Value {
  int32_t amount;
  std::optional<uint8_t> address;  // empty when the block's four address bytes disagree
};

Result<Value> read_value(Reader& reader, const Key& key, Address address);
// Makes the block a value block. `value_address` is a byte for the application's own use.
Status write_value(Reader& reader, const Key& key, Address address, int32_t amount,
                   uint8_t value_address);
Status increment_value(Reader& reader, const Key& key, Address address, int32_t amount);
Status decrement_value(Reader& reader, const Key& key, Address address, int32_t amount);

}  // namespace qor::mifare
