// The single steps of the NDEF operations, for callers who put them together themselves. On a
// MIFARE card each of them reads the directory anew.
#pragma once

#include "core/reader.hpp"

namespace qor::ndef {

Status area_size(Reader& reader, uint8_t card_type, uint16_t& size);
Result<Bytes> read_area(Reader& reader, uint8_t card_type, uint16_t capacity);
Status write_mifare_area(Reader& reader, uint16_t position, ByteView bytes);
// `mode` is a QOR_NDEF_ERASE_MODE.
Status erase_in_area(Reader& reader, uint8_t card_type, ByteView area, uint8_t message_number,
                     uint8_t mode);

struct Type4Fields {
  uint8_t length;
  uint16_t max_read;
  uint16_t max_write;
  uint16_t file_id;  // its bytes in the card's order
  uint16_t file_size;
  uint8_t read_access;
  uint8_t write_access;
};
Result<Type4Fields> read_type4_fields(Reader& reader);

Status parse_type2_fields(FixedView<4> page, uint8_t& major_version, uint8_t& minor_version,
                          uint32_t& size, uint32_t& readable, uint32_t& writable);

}  // namespace qor::ndef
