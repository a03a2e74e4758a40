// A MIFARE Classic card, with its keys, access conditions and value blocks. It starts as it leaves
// the factory: both keys FF FF FF FF FF FF, and the access bytes FF 07 80.
#pragma once

#include "support/cards/memory_card.hpp"

namespace qor::test {

class MifareClassic : public MemoryCard {
 public:
  static MifareClassic mini() { return {0x20, 5}; }
  static MifareClassic classic_1k() { return {0x21, 16}; }
  static MifareClassic classic_4k() { return {0x22, 40}; }
  MifareClassic(std::uint8_t card_type, std::size_t sectors);

  void install(Firmware& firmware) override;

  Data block(std::size_t number) const { return slice(memory, 16 * number, 16); }
  void set_block(std::size_t number, DataView data) { store(16 * number, data); }
  Data trailer(std::size_t sector) const { return block(trailer_block(sector)); }
  void set_trailer(std::size_t sector, DataView data) { set_block(trailer_block(sector), data); }

 protected:
  std::size_t block_number(std::size_t sector, std::size_t block) const override;
  Data read_block(const Access& access, std::size_t number) override;
  void write_block(const Access& access, std::size_t number) override;
  std::size_t offset_of(std::size_t address) const override;
  void authorize(const Access& access, std::size_t offset, bool writing) const override;

 private:
  static std::size_t trailer_block(std::size_t sector);

  void install_trailers(Firmware& firmware);
  void install_values(Firmware& firmware);
  // Checks the key, and gives the block's access condition.
  unsigned authenticate(const Access& access, std::size_t number) const;
  void write_trailer(const Access& access, std::size_t number, const Data& image);
  std::size_t addressed_trailer(const Access& access) const;
  std::uint32_t value_in(std::size_t number) const;

  std::size_t sectors_;
};

}  // namespace qor::test
