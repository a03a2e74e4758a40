#include "ndef/area_api.hpp"

#include <qor/lowlevel/ndef_area.h>

#include "base/log.hpp"
#include "core/commands/card_type.hpp"
#include "ndef/containers/mifare.hpp"
#include "ndef/containers/ndef_file.hpp"
#include "ndef/containers/type2.hpp"
#include "ndef/containers/type4.hpp"
#include "ndef/read.hpp"

namespace qor::ndef {

static_assert(QOR_NDEF_AREA_SIZE == kMaxAreaSize);

Status area_size(Reader& reader, uint8_t card_type, uint16_t& size) {
  size = 0;
  QOR_TRY(container, container_for(reader, card_type));
  QOR_TRY(capacity, container->read_directory());
  size = capacity;
  return {};
}

Result<Bytes> read_area(Reader& reader, uint8_t card_type, uint16_t capacity) {
  log::dp(log::kDetail, "read_card_data()");
  if (card_type == VX_NTAG_424_DNA_TT) return Type4Tag{reader}.read_area(capacity);
  QOR_TRY(container, container_for(reader, card_type));
  return MifareCard::serves(card_type) ? container->read() : container->read_area(capacity);
}

Status write_mifare_area(Reader& reader, uint16_t position, ByteView bytes) {
  invalidate_cache(reader);
  QOR_TRY(card_type, read_card_type(reader));
  if (!MifareCard::serves(card_type)) return fail(QOR_NDEF_UNSUPPORTED_CARD_TYPE);
  MifareCard card{reader, card_type};
  QOR_CHECK(card.read_directory());
  return card.write(position, bytes);
}

Status erase_in_area(Reader& reader, uint8_t card_type, ByteView area, uint8_t message_number,
                     uint8_t mode) {
  if (mode > QOR_NDEF_ERASE_ALL) return fail(QOR_PARAMETERS_ERROR);
  const Erase what = mode == QOR_NDEF_ERASE_ALL ? Erase::AllRecords : Erase::LastRecord;
  invalidate_cache(reader);
  if (Type2Tag::serves(card_type)) {
    return Type2Tag{reader, card_type}.erase_in(area, message_number, what);
  }
  if (!MifareCard::serves(card_type)) return fail(QOR_NDEF_UNSUPPORTED_CARD_TYPE);
  MifareCard card{reader, card_type};
  QOR_CHECK(card.read_directory());
  return card.erase_in(area, message_number, what);
}

Result<Type4Fields> read_type4_fields(Reader& reader) {
  QOR_TRY(file, read_type4_capabilities(reader));
  const auto file_id = static_cast<uint16_t>(little_endian(file.file_id));
  return Type4Fields{file.length,    file.max_read,    file.max_write,   file_id,
                     file.file_size, file.read_access, file.write_access};
}

Status parse_type2_fields(FixedView<4> page, uint8_t& major_version, uint8_t& minor_version,
                          uint32_t& size, uint32_t& readable, uint32_t& writable) {
  const auto parsed = Type2Capabilities::parse(page);
  const Type2Capabilities fields = parsed.value_or(Type2Capabilities{});
  major_version = fields.major_version;
  minor_version = fields.minor_version;
  size = fields.area_size;
  readable = fields.readable;
  writable = fields.writable;
  return status_of(parsed);
}

}  // namespace qor::ndef
