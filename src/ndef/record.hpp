// The bytes of one NDEF record (NFC Forum NDEF 1.0, section 3.2).
#pragma once

#include "base/byte_reader.hpp"

namespace qor::ndef {

// The type name formats, in the low three bits of the header byte.
inline constexpr uint8_t kTnfEmpty = 0;
inline constexpr uint8_t kTnfWellKnown = 1;
inline constexpr uint8_t kTnfMedia = 2;
inline constexpr uint8_t kTnfAbsoluteUri = 3;
inline constexpr uint8_t kTnfExternal = 4;
inline constexpr uint8_t kTnfReserved = 7;
inline constexpr uint8_t kTnfMask = 0x07;

// The flags of the header byte.
inline constexpr uint8_t kHasId = 0x08;
inline constexpr uint8_t kShortRecord = 0x10;
inline constexpr uint8_t kMessageEnd = 0x40;
inline constexpr uint8_t kMessageBegin = 0x80;
inline constexpr uint8_t kWholeMessage = kMessageBegin | kMessageEnd;

// A view: the bytes belong to whoever made it.
struct Record {
  uint8_t header = 0;
  ByteView type;
  ByteView id;
  ByteView payload;

  uint8_t tnf() const { return header & kTnfMask; }
  bool has_type() const { return tnf() >= kTnfWellKnown && tnf() <= kTnfExternal; }
  bool has_content() const { return tnf() != kTnfEmpty && tnf() != kTnfReserved; }
};

// A record that is a whole message, in the shortest form that holds it. The type and the ID are at
// most 255 bytes each.
Record make_record(uint8_t tnf, ByteView type, ByteView id, ByteView payload);

// The header byte with MB and ME as the record's place in its message calls for.
constexpr uint8_t placed(uint8_t header, bool first, bool last) {
  return low_byte((header & ~kWholeMessage) | (first ? kMessageBegin : 0) |
                  (last ? kMessageEnd : 0));
}

// The form follows the SR and IL flags. A record without content gives no bytes.
Bytes encode(const Record& record);

// Takes the next record. What its TNF rules out (a type, or everything) is passed over.
Result<Record> decode(ByteReader& bytes);

// The header byte and the length fields, which are enough to step over a record.
struct RecordHead {
  static constexpr size_t kMinSize = 3;
  static size_t size(uint8_t header);
  static Result<RecordHead> decode(ByteReader& bytes);

  uint64_t record_size() const { return size(header) + type_size + id_size + payload_size; }

  uint8_t header;
  uint8_t type_size;
  uint8_t id_size;
  uint32_t payload_size;
};

}  // namespace qor::ndef
