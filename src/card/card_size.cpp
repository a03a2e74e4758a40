#include "card/card_size.hpp"

#include "core/commands/card_type.hpp"

namespace qor {
namespace {

constexpr std::pair<VXCardType, CardSize> kSizes[] = {
    {VX_MIFARE_ULTRALIGHT, {48, 64}},
    {VX_MIFARE_ULTRALIGHT_EV1_11, {48, 80}},
    {VX_MIFARE_ULTRALIGHT_EV1_21, {128, 164}},
    {VX_MIFARE_ULTRALIGHT_C, {144, 192}},
    {VX_MIKRON_MIK640D, {48, 80}},
    {VX_NTAG_203, {144, 168}},
    {VX_NTAG_210, {48, 80}},
    {VX_NTAG_210U, {48, 60}},
    {VX_NTAG_212, {128, 164}},
    {VX_NTAG_213, {144, 180}},
    {VX_NTAG_213_TT, {144, 180}},
    {VX_NTAG_215, {504, 540}},
    {VX_NTAG_216, {888, 924}},
    {VX_MIFARE_MINI, {224, 320}},
    {VX_MIFARE_CLASSIC_1K, {752, 1024}},
    {VX_MIFARE_CLASSIC_4K, {3440, 4096}},
    {VX_MIFARE_DESFIRE, {4096, 4096}},
    {VX_MIFARE_DESFIRE_EV1_2K, {2048, 2048}},
    {VX_MIFARE_DESFIRE_EV1_4K, {4096, 4096}},
    {VX_MIFARE_DESFIRE_EV1_8K, {8192, 8192}},
    {VX_MIFARE_PLUS_S_2K_SL1, {1520, 2048}},
    {VX_MIFARE_PLUS_X_2K_SL1, {1520, 2048}},
    {VX_MIFARE_PLUS_EV1_2K_SL1, {1520, 2048}},
    {VX_MIFARE_PLUS_S_4K_SL1, {3440, 4096}},
    {VX_MIFARE_PLUS_X_4K_SL1, {3440, 4096}},
    {VX_MIFARE_PLUS_EV1_4K_SL1, {3440, 4096}},  // as its 2K twin and the S and X 4K cards
    {VX_MIFARE_PLUS_S_2K_SL3, {1520, 1520}},
    {VX_MIFARE_PLUS_X_2K_SL3, {1520, 1520}},
    {VX_MIFARE_PLUS_EV1_2K_SL3, {1520, 1520}},
    {VX_MIFARE_PLUS_S_4K_SL3, {3440, 3440}},
    {VX_MIFARE_PLUS_X_4K_SL3, {3440, 3440}},
    {VX_MIFARE_PLUS_EV1_4K_SL3, {3440, 3440}},
};

}  // namespace

Result<CardSize> card_size(uint8_t card_type) {
  for (const auto& [type, size] : kSizes) {
    if (type == card_type) return size;
  }
  return fail(QOR_UNSUPPORTED_CARD_TYPE);
}

Status get_card_size(Reader& reader, uint32_t& linear, uint32_t& total) {
  QOR_TRY(type, read_card_type(reader));
  const auto size = card_size(type);
  linear = size ? size->linear : 0;
  total = size ? size->total : 0;
  return status_of(size);
}

}  // namespace qor
