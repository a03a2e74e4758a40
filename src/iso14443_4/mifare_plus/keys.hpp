// MIFARE Plus commands for which the reader authenticates and does the secure messaging.
#pragma once

#include "core/reader.hpp"
#include "iso14443_4/mifare_plus/addresses.hpp"

namespace qor::mifare_plus {

// An AES key, or where the reader finds it.
struct Key {
  enum class Source : uint8_t { Reader = 0x00, Sam = 0x10, Given = 0x80 };  // as in PAR0

  static Key in_reader(uint8_t index) { return {Source::Reader, index, {}}; }
  static Key in_sam(uint8_t entry) { return {Source::Sam, entry, {}}; }
  static Key given(FixedView<16> bytes) { return {Source::Given, 0, bytes}; }

  Source source;
  uint8_t index;
  Secret<16> bytes;
};

// With the level 3 switch key, this is also what switches the card.
Status authenticate(Reader& reader, Address address, const Key& key);

// For the card's own keys. A key in the SAM is replaced from the SAM, and any other by a given one.
Status change_card_key(Reader& reader, Address target, const Key& key, const Key& new_key);

struct SectorKeyChange {
  uint8_t sector;
  uint8_t auth_mode;
  uint8_t key_select;
};

Status change_sector_key(Reader& reader, SectorKeyChange change, const Key& key,
                         const Key& new_key);

Status set_field_configuration(Reader& reader, const Key& key, bool option1, bool option2);

// Both keys have the same source.
Result<Bytes> read_uid(Reader& reader, const Key& first, const Key& second);

}  // namespace qor::mifare_plus
