// The 16-byte blocks of a MIFARE card. On a Type 2 tag the address is a page: a read gives four
// pages, and a write takes the first four bytes.
#pragma once

#include <optional>

#include "card/mifare/exchange.hpp"

namespace qor::mifare {

inline constexpr size_t kBlockSize = 16;
using BlockData = ByteArray<kBlockSize>;

// Each operation on a block has a code for either way to address it.
struct BlockCommands {
  Command absolute;
  Command in_sector;
};

class Address {
 public:
  static Address absolute(uint8_t block) { return {std::nullopt, block}; }
  static Address in_sector(uint8_t sector, uint8_t block) { return {sector, block}; }

  Command pick(BlockCommands codes) const { return sector_ ? codes.in_sector : codes.absolute; }
  AddressField field(uint8_t last = 0) const { return {block_, sector_.value_or(0), 0, last}; }

 private:
  Address(std::optional<uint8_t> sector, uint8_t block) : sector_(sector), block_(block) {}

  std::optional<uint8_t> sector_;
  uint8_t block_;
};

Result<BlockData> read_block(Reader& reader, const Key& key, Address address);
// The same for those who want the data that comes with a warning.
Reply read_block_reply(Reader& reader, const Key& key, Address address);

Status write_block(Reader& reader, const Key& key, Address address, FixedView<kBlockSize> data);

}  // namespace qor::mifare
