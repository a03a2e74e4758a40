#include "ndef/write.hpp"

#include "core/commands/card_type.hpp"
#include "ndef/containers/type2.hpp"
#include "ndef/read.hpp"

namespace qor::ndef {
namespace {

Result<uint8_t> begin_change(Reader& reader) {
  invalidate_cache(reader);
  return read_card_type(reader);
}

Result<uint8_t> begin_append(Reader& reader, const Record& record, uint8_t& formatted) {
  formatted = 0;
  QOR_TRY(card_type, begin_change(reader));
  if (record.payload.size() > kMaxAreaSize) return fail(QOR_BUFFER_OVERFLOW);
  return card_type;
}

Status append_to(Reader& reader, uint8_t card_type, size_t message_number, const Record& record,
                 uint8_t& formatted) {
  QOR_TRY(container, container_for(reader, card_type));
  return container->append(message_number, record, formatted);
}

}  // namespace

Status append_record(Reader& reader, size_t message_number, const Record& record,
                     uint8_t& formatted) {
  QOR_TRY(card_type, begin_append(reader, record, formatted));
  return append_to(reader, card_type, message_number, record, formatted);
}

Status append_mirrored_record(Reader& reader, size_t message_number, const Record& record,
                              const Mirror& mirror, uint8_t& formatted) {
  QOR_TRY(card_type, begin_append(reader, record, formatted));
  const auto chip = MirrorChip::of(card_type);
  if (!chip && !mirror.any())
    return append_to(reader, card_type, message_number, record, formatted);
  if (!chip || !chip->offers(mirror)) return fail(QOR_UNSUPPORTED_CARD_TYPE);

  Type2Tag tag{reader, card_type};
  if (!mirror.any()) {
    // Any other failure may come from the mirror itself, when it covers more than a payload.
    const Status rehearsal = tag.rehearse_append(message_number, record);
    if (code_of(rehearsal) == QOR_BUFFER_OVERFLOW) return fail(QOR_BUFFER_OVERFLOW);
    QOR_CHECK(chip->switch_off(reader));
    return tag.append(message_number, record, formatted);
  }
  if (!record.has_content() || mirror.position >= record.payload.size()) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  QOR_TRY(position, tag.append_and_locate(message_number, record, mirror.position, formatted));
  return chip->switch_on(reader, mirror, Type2Tag::kAreaAddress + position);
}

Status erase_records(Reader& reader, size_t message_number, Erase what) {
  QOR_TRY(card_type, begin_change(reader));
  QOR_TRY(container, container_for(reader, card_type));
  return container->erase(message_number, what);
}

Status format_card(Reader& reader) {
  QOR_TRY(card_type, begin_change(reader));
  return format_card_as(reader, card_type);
}

Status format_card_as(Reader& reader, uint8_t card_type) {
  invalidate_cache(reader);
  QOR_TRY(container, container_for(reader, card_type));
  return container->format();
}

}  // namespace qor::ndef
