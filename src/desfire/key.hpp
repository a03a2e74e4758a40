// The key that the reader authenticates with.
#pragma once

#include <qor/desfire_common.h>

#include "base/bytes.hpp"

namespace qor::desfire {

// The numbers are the wire's and are not judged here: the reader refuses what it does not know.
struct Key {
  uint8_t source;  // a DesfireKeySource
  uint8_t index;   // the reader's slot or the SAM's entry
  uint8_t type;    // a DesfireKeyType
  ByteView bytes;  // borrowed from the caller; zeros when the key is held elsewhere
  uint8_t auth_flag = QOR_DESFIRE_AUTHENTICATE;

  // The type as PAR0 carries it.
  uint8_t type_bits() const { return low_byte(type << 4); }
};

inline constexpr uint8_t kLastKeySlot = 15;

// A frame has a field of this size for a key. The last third of a 3K3DES key travels apart from it.
inline constexpr size_t kKeyFieldSize = 16;
inline constexpr size_t kKeyTailSize = 8;

inline ByteView key_tail(ByteView key) { return key.subspan(std::min(key.size(), kKeyFieldSize)); }

inline constexpr ByteArray<kKeyFieldSize + kKeyTailSize> kBlankKey{};

inline Key caller_key(uint8_t type, ByteView bytes) {
  return {QOR_DESFIRE_CALLER_KEY, 0, type, bytes};
}

inline Key reader_key(uint8_t type, uint8_t slot) {
  return {QOR_DESFIRE_READER_KEY, slot, type, at_most(kBlankKey, QOR_DESFIRE_KEY_SIZE(type))};
}

// Unlike a reader key, it has no tail even when it is a 3K3DES key.
inline Key sam_key(uint8_t type, uint8_t entry) { return {QOR_DESFIRE_SAM_KEY, entry, type, {}}; }

inline Key no_key(uint8_t source = QOR_DESFIRE_CALLER_KEY) {
  return {source, 0, QOR_DESFIRE_KEY_AES, {}, QOR_DESFIRE_NO_AUTHENTICATION};
}

}  // namespace qor::desfire
