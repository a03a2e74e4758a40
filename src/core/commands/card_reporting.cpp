#include "core/commands/card_reporting.hpp"

#include <bitset>

#include "core/handle.hpp"

namespace qor {
namespace {

constexpr Command kSetCardReporting{0x3D};
constexpr Command kGetCardReporting{0x3E};
constexpr Command kSetCustomUi{0x65};
constexpr Command kGetCustomUi{0x66};

}  // namespace

Status write_card_reporting(Reader& reader, const CardReporting& reporting) {
  const uint8_t flags =
      low_byte(reporting.enabled | reporting.with_prefix << 1 | reporting.on_removal << 2 |
               reporting.option3 << 3 | reporting.option4 << 4);
  // The inner checksum covers the flags too, although they travel in the intro.
  const Bytes stored =
      seal(Block{}.u8(flags).u8(reporting.prefix).u8(reporting.suffix).le32(reporting.baud_rate));
  // A card may be reported, under the old settings, just before the reader answers.
  return reader.passing_card_texts().send({kSetCardReporting, flags}, ByteView{stored}.subspan(1));
}

Result<Stored<CardReporting>> read_card_reporting(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetCardReporting}));
  QOR_TRY(stored, answer.fields().fixed<8>());
  const std::bitset<5> flags{stored[0]};
  return Stored<CardReporting>{{flags[0], flags[1], stored[1], stored[2], flags[2], flags[3],
                                flags[4], little_endian(stored.subspan<3, 4>())},
                               is_sealed(stored)};
}

Status switch_card_reporting(Reader& reader, bool on) {
  const QOR_HANDLE& handle = reader.handle();
  const bool by_index = on && handle.speed_idx < std::size(kSpeeds);
  return write_card_reporting(
      reader, {.enabled = on,
               .with_prefix = on,
               .prefix = '!',
               .suffix = '!',
               .on_removal = on,
               .baud_rate = by_index ? kSpeeds[handle.speed_idx] : handle.baudrate});
}

Status write_custom_ui(Reader& reader, const CustomUi& ui) {
  return reader.send({kSetCustomUi, ui.mode_a, ui.mode_b},
                     Block{}.bytes(ui.group_a).bytes(ui.group_b).u8(ui.c));
}

Result<Stored<CustomUi>> read_custom_ui(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetCustomUi}));
  QOR_TRY(stored, answer.fields().fixed<10>());
  return Stored<CustomUi>{{stored[0], stored[1], to_array(stored.subspan<2, 3>()),
                           to_array(stored.subspan<5, 3>()), stored[8]},
                          is_sealed(stored)};
}

}  // namespace qor
