// The keys on the card, and their settings.
#pragma once

#include <optional>

#include <qor/desfire_keys.h>

#include "desfire/exchange.hpp"

namespace qor::desfire {

struct KeySettings {
  uint16_t card_status;
  uint16_t exec_time;
  std::optional<uint8_t> settings;
  std::optional<uint8_t> max_keys;
};

Result<KeySettings> read_key_settings(Reader& reader, const Key& key, uint32_t aid);
Result<Report> change_key_settings(Reader& reader, const Key& key, uint32_t aid, uint8_t settings);

// One of the three keys of a change.
struct KeyReference {
  uint8_t index;  // a reader slot or SAM entry; in KeyForm::Mixed, above 15 stands for `bytes`
  ByteView bytes = {};
};

inline KeyReference given(ByteView bytes) { return {DesfireKeyByPointer, bytes}; }

struct KeyChange {
  uint32_t aid;
  uint8_t auth_key_number;
  uint8_t key_number;  // the one to change
  uint8_t auth_type;   // of the old key too
  uint8_t new_type;
  KeyReference auth_key;
  KeyReference new_key;
  KeyReference old_key;
};

// The three layouts of the command.
enum class KeyForm {
  Mixed,  // each key in a reader slot or in the frame
  Slots,  // all in reader slots
  Sam,    // all in the SAM
};

constexpr KeyForm reader_form(uint8_t slots_only) {
  return slots_only != 0 ? KeyForm::Slots : KeyForm::Mixed;
}

// QOR_PARAMETERS_ERROR for a key that is neither in a slot nor given.
Result<Report> change_key(Reader& reader, KeyForm form, const KeyChange& change);
Result<Report> change_master_key(Reader& reader, KeyForm form, KeyReference old_key,
                                 uint8_t old_type, KeyReference new_key, uint8_t new_type);

}  // namespace qor::desfire
