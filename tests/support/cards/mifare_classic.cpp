/*
 * Keeps a card whose rights lie in its own memory: the last block of each sector holds key A, the
 * access bytes and key B. Block, linear, trailer and value commands all reach authenticate, which
 * compares the caller's key with that trailer and decodes the condition of the block. The Rights
 * tables then say whether the key may act. A new trailer therefore governs the very next access to
 * its sector.
 */
#include "support/cards/mifare_classic.hpp"

#include <algorithm>
#include <array>

namespace qor::test {
namespace {

constexpr std::uint8_t kDirectTrailerWrite = 0x0A;
constexpr std::uint8_t kNotATrailer = 0x0B;
constexpr std::uint8_t kWrongAddressMode = 0x0C;
constexpr std::uint8_t kWrongAccessValues = 0x0D;
constexpr std::uint8_t kNotAValueBlock = 0x72;
constexpr std::uint8_t kValueManipulationError = 0x74;

// Which keys may do a thing, for each access condition C1 C2 C3 from 0 to 7.
using Rights = std::array<std::string_view, 8>;
constexpr Rights kMayRead{"AB", "AB", "AB", "B", "AB", "B", "AB", ""};
// C1 is the highest bit of the index: condition 4 is C1 alone, where both keys read but only B
// writes.
constexpr Rights kMayWrite{"AB", "", "", "B", "B", "", "B", ""};
constexpr Rights kMayIncrement{"AB", "", "", "", "", "", "B", ""};
constexpr Rights kMayDecrement{"AB", "AB", "", "", "", "", "AB", ""};
// The keys and the access bytes at once.
constexpr Rights kMayWriteTrailer{"", "A", "", "B", "", "", "", ""};
constexpr Rights kMayReadKeyB{"A", "A", "A", "", "", "", "", ""};

bool allows(const Rights& rights, unsigned condition, bool key_b) {
  return rights.at(condition).find(key_b ? 'B' : 'A') != std::string_view::npos;
}

// From block 128 on, sectors have 16 blocks and share an access condition among five.
std::size_t trailer_of(std::size_t block) { return block | (block < 128 ? 3U : 15U); }
// In a large sector, blocks 0 to 4 are group 0, 5 to 9 group 1, 10 to 14 group 2, and the trailer
// is group 3.
std::size_t group_of(std::size_t block) { return block < 128 ? block % 4 : block % 16 / 5; }

// Bit i of c1, c2 and c3 belongs to group i, and the low 12 bits of the result are the complement
// of the high 12. Conditions 0, 0, 0, 1 give c3 = 8, plain = 0x800 and 0x8007FF, so the bytes FF
// 07 80.
Data access_bytes(const Data& conditions) {
  unsigned c1 = 0, c2 = 0, c3 = 0;
  for (unsigned i = 0; i < 4; ++i) {
    c1 |= (conditions[i] >> 2 & 1U) << i;
    c2 |= (conditions[i] >> 1 & 1U) << i;
    c3 |= (conditions[i] & 1U) << i;
  }
  const unsigned plain = c3 << 8 | c2 << 4 | c1;
  return le_bytes(plain << 12 | (~plain & 0xFFF), 3);
}

Data value_block(std::uint32_t value, std::uint8_t address) {
  const auto inverted = static_cast<std::uint8_t>(~address);
  return le_bytes(value, 4) + le_bytes(~value, 4) + le_bytes(value, 4) +
         Data{address, inverted, address, inverted};
}

}  // namespace

MifareClassic::MifareClassic(std::uint8_t card_type, std::size_t sectors) : sectors_(sectors) {
  type = card_type;
  uid = bytes("A1 B2 C3 D4");
  sak = sectors > 16 ? 0x18 : 0x08;
  atqa = 0x0004;
  memory.resize(16 * (trailer_block(sectors - 1) + 1));
  // Leaves out block 0 and the trailers: 16 sectors have 1024 - 16 * 17 = 752 linear bytes.
  linear_size = memory.size() - 16 * (sectors + 1);
  set_block(0, uid);
  for (std::size_t i = 0; i < sectors; ++i) set_trailer(i, bytes("FF*6 FF 07 80 69 FF*6"));
}

void MifareClassic::install(Firmware& firmware) {
  MemoryCard::install(firmware);
  install_trailers(firmware);
  install_values(firmware);
}

void MifareClassic::install_trailers(Firmware& firmware) {
  const auto image = [](const Access& access, const Data& conditions, std::size_t key_b_at) {
    if (std::ranges::max(conditions) > 7) throw Refusal{kWrongAccessValues};
    return slice(access.payload, 0, 6) + access_bytes(conditions) + Data{access.field[3]} +
           slice(access.payload, key_b_at, 6);
  };
  serve(firmware, 0x1A, [this, &firmware, image](const Access& access) {
    write_trailer(access, addressed_trailer(access),
                  image(access, slice(access.payload, 6, 4), 10));
    firmware.answer(access.call);
  });
  serve(firmware, 0x2F, [this, &firmware](const Access& access) {
    write_trailer(access, addressed_trailer(access), access.payload);
    firmware.answer(access.call);
  });
  serve(firmware, 0x25, [this, &firmware, image](const Access& access) {
    // One condition serves all three data groups, and the second address byte gives the trailer's.
    const Data conditions = Data(3, access.field[0]) + Data{access.field[1]};
    std::uint8_t done = 0;
    try {
      for (; done < sectors_; ++done) {
        write_trailer(access, trailer_block(done), image(access, conditions, 6));
      }
    } catch (const Refusal& refusal) {
      // Tells how many sectors were done before the refusal; those keep their new trailers.
      throw Refusal{refusal.error, done};
    }
    firmware.answer(access.call, {}, done);
  });
}

void MifareClassic::install_values(Firmware& firmware) {
  serve_block(firmware, 0x1D, 0x1F, [this, &firmware](const Access& access, std::size_t number) {
    authorize(access, 16 * number, false);
    firmware.answer(access.call, le_bytes(value_in(number), 4), block(number)[12]);
  });
  // Takes a copy, because the four-byte payload is replaced by a full value block before
  // write_block makes its checks.
  serve_block(firmware, 0x1E, 0x20, [this, &firmware](Access access, std::size_t number) {
    access.payload = value_block(le_value(access.payload), access.field[3]);
    write_block(access, number);
    firmware.answer(access.call);
  });
  // `rights` is kept by reference, so it must outlive the handlers, as the tables above do. A sign
  // of ~0U is -1 modulo 2^32: 100 less 30 gives 70, and 2 less 5 wraps to 0xFFFFFFFD.
  const auto change = [this, &firmware](const Rights& rights, std::uint32_t sign) {
    return [this, &firmware, &rights, sign](const Access& access, std::size_t number) {
      if (!allows(rights, authenticate(access, number), access.key_b)) {
        throw Refusal{kValueManipulationError};
      }
      const std::uint32_t value = value_in(number) + sign * le_value(access.payload);
      set_block(number, value_block(value, block(number)[12]));
      firmware.answer(access.call);
    };
  };
  serve_block(firmware, 0x21, 0x23, change(kMayIncrement, 1));
  serve_block(firmware, 0x22, 0x24, change(kMayDecrement, ~0U));
}

std::size_t MifareClassic::trailer_block(std::size_t sector) {
  return sector < 32 ? 4 * sector + 3 : 128 + 16 * (sector - 32) + 15;
}

// Sector 33, block 2 gives 159 - 15 + 2 = 146. A sector past the end is only caught later, in
// authenticate.
std::size_t MifareClassic::block_number(std::size_t sector, std::size_t block) const {
  const std::size_t last = sector < 32 ? 3 : 15;
  if (block > last) throw kAddressExceeded;
  return trailer_block(sector) - last + block;
}

// Address 35 is in data block 3, which the first trailer pushes to block 4, so the offset is 67.
// From index 96 on, a trailer follows every 15 data blocks: index 111 is block 144.
std::size_t MifareClassic::offset_of(std::size_t address) const {
  const std::size_t index = address / 16 + 1;  // among the data blocks, of which 96 come in threes
  const std::size_t number = index < 96 ? index + index / 3 : index + 32 + (index - 96) / 15;
  return 16 * number + address % 16;
}

unsigned MifareClassic::authenticate(const Access& access, std::size_t number) const {
  if (16 * number >= memory.size()) throw kAddressExceeded;
  const Data image = block(trailer_of(number));
  if (access.key != slice(image, access.key_b ? 10 : 0, 6)) throw kAuthError;
  // The shift by 12 drops the complement; C1, C2 and C3 of the group are then bits 0, 4 and 8. FF
  // 07 80 gives 0x100 for group 3, hence condition 1, where only key A may write the trailer.
  const std::uint32_t bits = le_value(slice(image, 6, 3)) >> (12 + group_of(number));
  return (bits & 1) << 2 | (bits >> 4 & 1) << 1 | (bits >> 8 & 1);
}

void MifareClassic::authorize(const Access& access, std::size_t offset, bool writing) const {
  if (!allows(writing ? kMayWrite : kMayRead, authenticate(access, offset / 16), access.key_b)) {
    throw writing ? kWritingError : kReadingError;
  }
}

Data MifareClassic::read_block(const Access& access, std::size_t number) {
  if (number != trailer_of(number)) {
    authorize(access, 16 * number, false);
    return block(number);
  }
  const bool shows_key_b = allows(kMayReadKeyB, authenticate(access, number), access.key_b);
  // Key A reads as zeros whichever key is used.
  return Data(6) + slice(block(number), 6, 4) +
         (shows_key_b ? slice(block(number), 10, 6) : Data(6));
}

void MifareClassic::write_block(const Access& access, std::size_t number) {
  if (number == trailer_of(number)) throw Refusal{kDirectTrailerWrite};
  authorize(access, 16 * number, true);
  // Comes after authorize, so that a wrong key is still reported as an authentication error.
  if (number == 0) throw kWritingError;
  set_block(number, access.payload);
}

void MifareClassic::write_trailer(const Access& access, std::size_t number, const Data& image) {
  if (!allows(kMayWriteTrailer, authenticate(access, number), access.key_b)) throw kWritingError;
  set_block(number, image);
}

std::size_t MifareClassic::addressed_trailer(const Access& access) const {
  const std::size_t address = access.field[0];
  if (access.field[2] == 1) return trailer_block(address);
  if (access.field[2] != 0) throw Refusal{kWrongAddressMode};
  if (address != trailer_of(address)) throw Refusal{kNotATrailer};
  return address;
}

std::uint32_t MifareClassic::value_in(std::size_t number) const {
  const Data data = block(number);
  const std::uint32_t value = le_value(slice(data, 0, 4));
  // Rebuilds the block from its first copy and its address byte; all 16 bytes must match.
  if (data != value_block(value, data[12])) throw Refusal{kNotAValueBlock};
  return value;
}

}  // namespace qor::test
