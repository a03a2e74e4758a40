// Which card is in the field.
#pragma once

#include "core/reader.hpp"

namespace qor {

inline constexpr size_t kMaxUidSize = 10;

struct CardId {
  uint8_t sak;
  ByteArray<kMaxUidSize> uid;  // zeros after the UID
  uint8_t uid_size;

  ByteView uid_bytes() const { return at_most(uid, uid_size); }
};

struct ShortCardId {
  uint8_t card_type;
  uint32_t serial;
};

struct AtqaSak {
  uint16_t atqa;
  uint8_t sak;
};

Result<CardId> read_card_id(Reader& reader);
Result<CardId> read_last_card_id(Reader& reader);
Result<ShortCardId> read_short_card_id(Reader& reader);
Result<AtqaSak> read_atqa_sak(Reader& reader);
Result<const char*> read_card_manufacturer(Reader& reader);

// Some batches of cards are known by their 4-byte UID backwards.
void reverse_if_listed(ByteSpan uid, std::span<const uint32_t> sorted);
// Orders two uint32_t, for bsearch() over the reversed-UID list.
int compare_uids(const void* a, const void* b);

}  // namespace qor
