// The two files of an NFC Forum Type 4 tag. The caller deselects the card, whatever the outcome.
#pragma once

#include "core/reader.hpp"

namespace qor::ndef {

// The name by which the NDEF application is selected.
inline constexpr ByteArray<7> kNdefApplicationName{0xD2, 0x76, 0x00, 0x00, 0x85, 0x01, 0x01};

// The capability container file.
struct Type4Capabilities {
  uint8_t length;
  uint16_t max_read;   // MLe
  uint16_t max_write;  // MLc
  ByteArray<2> file_id;
  uint16_t file_size;
  uint8_t read_access;
  uint8_t write_access;
};

// Selects the NDEF application too. Every failure is QOR_NDEF_UNSUPPORTED_CARD_TYPE.
Result<Type4Capabilities> read_type4_capabilities(Reader& reader);

// The NDEF file, once it is selected: the length NLEN, and then the message. Offsets count from
// the start of the message. A read fails with the status that it is given, and a write with
// QOR_WRITING_ERROR.
class NdefFile {
 public:
  // Every failure is QOR_NDEF_UNSUPPORTED_CARD_TYPE.
  static Result<NdefFile> open(Reader& reader);

  size_t max_message_size() const;

  Result<size_t> read_length(QOR_STATUS error);
  Result<Bytes> read_message(size_t length, QOR_STATUS error);
  // Exactly `count` bytes, which are a few.
  Result<Bytes> read_field(size_t offset, size_t count, QOR_STATUS error);

  Status write_length(size_t length);
  // In pieces of no more than `max_piece` bytes, or what the tag takes.
  Status write(size_t offset, ByteView bytes, size_t max_piece);
  Status write_byte(size_t offset, uint8_t byte);

 private:
  NdefFile(Reader& reader, const Type4Capabilities& capabilities)
      : reader_(reader), capabilities_(capabilities) {}

  Reader& reader_;
  Type4Capabilities capabilities_;
};

}  // namespace qor::ndef
