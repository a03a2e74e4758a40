#include "ndef/read.hpp"

#include "core/commands/card_type.hpp"
#include "ndef/containers/container.hpp"
#include "ndef/uri.hpp"

namespace qor::ndef {
namespace {

constexpr uint64_t kCacheLifetimeMs = 2000;
constexpr size_t kMaxCount = 255;

uint64_t tick() { return std::chrono::duration_cast<Milliseconds>(now()).count(); }

bool cache_is_fresh(const Reader& reader) {
  const auto& cache = reader.handle().ndef_cache;
  return cache.valid && tick() - cache.read_tick <= kCacheLifetimeMs;
}

Image cached_image(const Reader& reader) {
  const auto& cache = reader.handle().ndef_cache;
  return image_of(cache.card_type, at_most(cache.image, cache.length));
}

// What comes after the record is not looked at: it may be what an interrupted write left.
Result<Record> find_record(ByteView message, size_t number) {
  ByteReader records{message, QOR_WRONG_NDEF_CARD_FORMAT};
  for (size_t current = 1; current <= number && !records.empty(); ++current) {
    QOR_TRY(record, decode(records));
    if (current == number) return record;
  }
  return fail(QOR_NDEF_MESSAGE_NOT_FOUND);
}

uint8_t saturated(size_t count) { return low_byte(std::min(count, kMaxCount)); }

}  // namespace

Status refresh_cache(Reader& reader) {
  invalidate_cache(reader);
  auto& cache = reader.handle().ndef_cache;
  QOR_TRY(card_type, read_card_type(reader));
  cache.card_type = card_type;
  QOR_TRY(container, container_for(reader, card_type));
  QOR_TRY(area, container->read());
  cache.length = static_cast<uint16_t>(copy_bytes(area, cache.image));
  // Such a card may be a phone, whose message can change at any moment.
  if (card_type == VX_GENERIC_ISO14443_4) return {};
  cache.valid = 1;
  cache.read_tick = tick();
  return {};
}

void invalidate_cache(Reader& reader) { reader.handle().ndef_cache.valid = 0; }

Result<StoredRecord> read_record(Reader& reader, size_t message_number, size_t record_number) {
  if (!cache_is_fresh(reader)) QOR_CHECK(refresh_cache(reader));
  QOR_TRY(tlv, find_message(cached_image(reader), message_number));
  const Bytes message = tlv.value();
  QOR_TRY(record, find_record(message, record_number));
  return StoredRecord{record.tnf(), to_bytes(record.type), to_bytes(record.id),
                      expanded_payload(record)};
}

Result<Counts> count_records(Reader& reader) {
  QOR_CHECK(refresh_cache(reader));
  Counts counts;
  MessageWalker messages{cached_image(reader)};
  while (counts.messages < kMaxCount) {
    const auto message = messages.next();
    if (code_of(message) == QOR_NDEF_MESSAGE_NOT_FOUND) break;
    QOR_CHECK(status_of(message));
    QOR_TRY(records, mark_records(message->value()));
    ++counts.messages;
    if (records.empty()) ++counts.empty_messages;
    counts.records = saturated(counts.records + records.size());
    append(counts.by_message, ByteArray<2>{counts.messages, saturated(records.size())});
  }
  return counts;
}

}  // namespace qor::ndef
