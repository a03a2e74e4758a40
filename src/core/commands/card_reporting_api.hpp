// These fill their outputs even when the stored settings fail their checksum.
#pragma once

#include "core/commands/card_reporting.hpp"

namespace qor {

inline Status get_card_reporting(Reader& reader, uint8_t& enabled, uint8_t& with_prefix,
                                 uint8_t& prefix, uint8_t& suffix, uint8_t& on_removal,
                                 uint8_t* option3, uint8_t* option4, uint32_t& baud_rate) {
  QOR_TRY(stored, read_card_reporting(reader));
  enabled = stored.settings.enabled;
  with_prefix = stored.settings.with_prefix;
  prefix = stored.settings.prefix;
  suffix = stored.settings.suffix;
  on_removal = stored.settings.on_removal;
  if (option3) *option3 = stored.settings.option3;
  if (option4) *option4 = stored.settings.option4;
  baud_rate = stored.settings.baud_rate;
  if (!stored.intact) return fail(QOR_CHKSUM_ERROR);
  return {};
}

inline Status get_custom_ui(Reader& reader, uint8_t& mode_a, uint8_t& mode_b, ByteSpan group_a,
                            ByteSpan group_b, uint8_t& c) {
  QOR_TRY(stored, read_custom_ui(reader));
  mode_a = stored.settings.mode_a;
  mode_b = stored.settings.mode_b;
  copy_bytes(stored.settings.group_a, group_a);
  copy_bytes(stored.settings.group_b, group_b);
  c = stored.settings.c;
  if (!stored.intact) return fail(QOR_CHKSUM_ERROR);
  return {};
}

}  // namespace qor
