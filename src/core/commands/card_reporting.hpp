// Whether and how the reader sends card IDs unasked.
#pragma once

#include "core/reader.hpp"

namespace qor {

struct CardReporting {
  bool enabled = false;
  bool with_prefix = false;
  uint8_t prefix = 0;
  uint8_t suffix = 0;
  bool on_removal = false;
  bool option3 = false;
  bool option4 = false;
  uint32_t baud_rate = 0;
};

// Settings that the reader stores with a checksum of their own.
template <class Settings>
struct Stored {
  Settings settings;
  bool intact;
};

Status write_card_reporting(Reader& reader, const CardReporting& reporting);
Result<Stored<CardReporting>> read_card_reporting(Reader& reader);

// On, in the form that card_events.hpp reads, or off; at the link's speed.
Status switch_card_reporting(Reader& reader, bool on);

struct CustomUi {
  uint8_t mode_a;
  uint8_t mode_b;
  ByteArray<3> group_a;
  ByteArray<3> group_b;
  uint8_t c;
};

Status write_custom_ui(Reader& reader, const CustomUi& ui);
Result<Stored<CustomUi>> read_custom_ui(Reader& reader);

}  // namespace qor
