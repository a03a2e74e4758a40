// The MIFARE Application Directory (NXP AN10787), which says what each sector of a card is for.
#pragma once

#include "card/mifare/key.hpp"
#include "core/reader.hpp"

namespace qor::ndef {

// Published with the directory's format, so that anyone can read one.
inline constexpr ByteArray<6> kMadKey{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};

inline constexpr size_t kGeneralPurposeByte = 9;  // of a sector trailer

// Some bytes of the reader's linear view of a card.
struct Extent {
  size_t address;
  size_t size;
};

constexpr bool is_large_sector(uint8_t sector) { return sector >= 32; }

// The data blocks of a sector, without the manufacturer's block.
constexpr Extent extent_of(uint8_t sector) {
  if (sector == 0) return {0, 32};
  if (is_large_sector(sector)) return {1520 + size_t{240} * (sector - 32), 240};
  return {32 + size_t{48} * (sector - 1), 48};
}

Result<Bytes> read_extent(Reader& reader, const mifare::Key& key, Extent extent);

// A directory has one or two parts. Each fills a sector, and lists the sectors that follow it.
struct MadPart {
  uint8_t sector;
  uint8_t last_listed;
};
inline constexpr MadPart kMad1{0, 15};
inline constexpr MadPart kMad2{16, 39};

// The part that gives NDEF every sector of a card that ends with `last_sector`.
Bytes all_ndef_part(MadPart part, uint8_t last_sector);

struct Mad {
  std::vector<uint8_t> ndef_sectors;
  bool lists_other_applications = false;
  MadPart last_tried = kMad1;
};

// After a failure, `directory` has the sectors of the parts that were sound, and knows of other
// applications in any part that was read. What is read also goes to `mad`.
Status read_mad(Reader& reader, uint8_t last_sector, Mad& directory);

}  // namespace qor::ndef
