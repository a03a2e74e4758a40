// The ASCII mirror of the NTAG 21x chips: whoever reads the tag gets the UID, the read counter or
// the tamper message, as text, in place of some of the stored bytes.
#pragma once

#include <optional>

#include "core/reader.hpp"

namespace qor::ndef {

struct Mirror {
  bool uid;
  bool counter;
  bool tamper_message;
  uint16_t position;  // in the record's payload

  bool any() const { return uid || counter || tamper_message; }
};

struct MirrorChip {
  // The bits of the MIRROR byte, the first of the configuration pages.
  struct Bits {
    uint8_t kept;  // the settings that have nothing to do with the mirror
    uint8_t uid;
    uint8_t counter;         // 0: the chip has none
    uint8_t tamper_message;  // likewise
    uint8_t byte_shift;      // of the two bits that say where in its page the mirror starts
  };

  static std::optional<MirrorChip> of(uint8_t card_type);

  bool offers(const Mirror& mirror) const;
  // `address` counts bytes from the start of the tag.
  Status switch_on(Reader& reader, const Mirror& mirror, size_t address) const;
  Status switch_off(Reader& reader) const;

  uint8_t configuration_page;
  Bits bits;
};

}  // namespace qor::ndef
