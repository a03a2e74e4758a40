#include "card/card_id.hpp"

#include <qor/lowlevel/reversed_uids.h>

#include "base/settings.hpp"
#include "core/card_names.hpp"

namespace qor {
namespace {

constexpr Command kGetCardId{0x13};
constexpr Command kGetUid{0x2C};
constexpr Command kGetLastUid{0x7C};

constexpr auto kReversedUids = [] {
  auto uids = settings::reversed_uids;
  std::sort(uids.begin(), uids.end());
  return uids;
}();

Result<CardId> read_uid(Reader& reader, Command command) {
  QOR_TRY(answer, reader.query({command}));
  CardId id{.sak = answer.intro.val0(), .uid = {}, .uid_size = answer.intro.val1()};
  if (id.uid_size > kMaxUidSize) return fail(QOR_BUFFER_OVERFLOW);
  QOR_TRY(uid, answer.fields().take(id.uid_size));
  copy_bytes(uid, id.uid);
  reverse_if_listed(ByteSpan{id.uid}.first(uid.size()), kReversedUids);
  return id;
}

}  // namespace

Result<CardId> read_card_id(Reader& reader) { return read_uid(reader, kGetUid); }

Result<CardId> read_last_card_id(Reader& reader) { return read_uid(reader, kGetLastUid); }

Result<ShortCardId> read_short_card_id(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetCardId}));
  QOR_TRY(serial, answer.fields().le32());
  return ShortCardId{answer.intro.val0(), serial};
}

Result<AtqaSak> read_atqa_sak(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetCardId, 1}));
  QOR_TRY(atqa, answer.fields().le16());
  return AtqaSak{atqa, answer.intro.val0()};
}

Result<const char*> read_card_manufacturer(Reader& reader) {
  QOR_TRY(id, read_card_id(reader));
  return manufacturer_name(id.uid[0]);
}

void reverse_if_listed(ByteSpan uid, std::span<const uint32_t> sorted) {
  if (uid.size() == 4 && std::ranges::binary_search(sorted, little_endian(uid))) {
    std::reverse(uid.begin(), uid.end());
  }
}

int compare_uids(const void* a, const void* b) {
  const uint32_t left = *static_cast<const uint32_t*>(a);
  const uint32_t right = *static_cast<const uint32_t*>(b);
  return (left > right) - (left < right);
}

}  // namespace qor

const uint32_t* const sorted_uids = qor::kReversedUids.data();
const uint32_t sorted_uids_count = qor::kReversedUids.size();
