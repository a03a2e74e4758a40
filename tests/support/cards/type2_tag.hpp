// An NFC Forum Type 2 tag: pages of four bytes, no keys, and user memory from page 4 on.
#pragma once

#include "support/cards/memory_card.hpp"

namespace qor::test {

class Type2Tag : public MemoryCard {
 public:
  // All blank, without a capability container.
  static Type2Tag ultralight() { return {0x01, 48, 64}; }
  static Type2Tag ntag213() { return {0x08, 144, 180}; }
  static Type2Tag ntag216() { return {0x0A, 888, 924}; }
  Type2Tag(std::uint8_t card_type, std::size_t user_size, std::size_t total_size);

  Data page(std::size_t number) const { return slice(memory, 4 * number, 4); }
  // From that page on, as far as the data goes.
  void set_pages(std::size_t first, DataView data) { store(4 * first, data); }

 protected:
  std::size_t block_number(std::size_t sector, std::size_t block) const override;
  Data read_block(const Access& access, std::size_t block) override;
  void write_block(const Access& access, std::size_t block) override;
  std::size_t offset_of(std::size_t address) const override { return 16 + address; }
};

}  // namespace qor::test
