// Sector trailers: the keys and access conditions of a sector.
#pragma once

#include "card/mifare/block.hpp"

namespace qor::mifare {

// The addressing mode in which the address is a sector's number.
inline constexpr uint8_t kSectorAddressing = 1;

struct TrailerAddress {
  uint8_t mode;
  uint8_t address;

  static TrailerAddress of_sector(uint8_t sector) { return {kSectorAddressing, sector}; }
};

// Both keys have Key::new_key_size() bytes. An access value is the bits C1 C2 C3 as a number.
struct Trailer {
  ByteView key_a;
  ByteArray<4> access;  // of the three data blocks, then of the trailer
  uint8_t byte9;
  ByteView key_b;
};

// The reader works out the access bytes, so they cannot come out inconsistent.
Status write_trailer(Reader& reader, const Key& key, TrailerAddress address,
                     const Trailer& trailer);
// Nothing checks the image. Inconsistent access bytes lock the sector for good.
Status write_raw_trailer(Reader& reader, const Key& key, TrailerAddress address,
                         FixedView<kBlockSize> image);

struct Format {
  ByteView key_a;
  uint8_t blocks_access;
  uint8_t trailer_access;
  uint8_t byte9;
  ByteView key_b;
};

struct FormatOutcome {
  Status status;
  uint8_t sectors = 0;  // that were done
};

// Gives every sector the same trailer.
FormatOutcome format_card(Reader& reader, const Key& key, const Format& format);

}  // namespace qor::mifare
