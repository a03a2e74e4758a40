// The NDEF area of a tag as a stream of TLV blocks (NFC Forum Type 2 Tag, section 2.3). The areas
// of the other containers are brought into the same form.
#pragma once

#include "ndef/record.hpp"

namespace qor::ndef {

enum Tag : uint8_t {
  kNullTlv = 0x00,
  kLockControlTlv = 0x01,
  kMemoryControlTlv = 0x02,
  kMessageTlv = 0x03,
  kProprietaryTlv = 0xFD,
  kTerminatorTlv = 0xFE,
};

// The TLVs that have a length and a value. Any other tag but the null TLV ends the stream.
constexpr bool has_value(uint8_t tag) {
  return tag == kLockControlTlv || tag == kMemoryControlTlv || tag == kMessageTlv ||
         tag == kProprietaryTlv;
}

inline constexpr size_t kMaxShortLength = 254;
inline constexpr size_t kShortHeadSize = 2;  // the tag and the length
inline constexpr size_t kLongHeadSize = 4;

constexpr size_t head_size_for(size_t length) {
  return length <= kMaxShortLength ? kShortHeadSize : kLongHeadSize;
}

Bytes length_field(size_t length, size_t head_size);

// A whole stream: the message in its TLV, and the terminator.
Bytes wrap_message(ByteView message);

struct Image {
  ByteView bytes;
  size_t address = 0;  // of the first byte, in the terms of a Memory Control TLV
};

// Bytes to write, and where.
struct Patch {
  size_t position;
  Bytes bytes;
};
using Patches = std::vector<Patch>;

// An image from some position to its end, with the reserved area left out. Offsets count only the
// bytes that are in it, so that whatever reads or writes by offset steps over that area.
class Window {
 public:
  explicit Window(ByteView image) : image_(image) {}

  size_t size() const { return image_.size() - start_ - reserved_size_; }
  uint8_t operator[](size_t offset) const { return image_[position(offset)]; }
  // As many of these bytes as there are.
  Bytes copy(size_t offset, size_t count) const;

  // Where in the image a byte is.
  size_t position(size_t offset) const;
  // Adds the one or two patches that put `bytes` at `offset`.
  void patch(Patches& patches, size_t offset, ByteView bytes) const;

  // `count` is at most size().
  void advance(size_t count);
  // Replaces the reserved area by the image positions from `first` up to `end`.
  void reserve(size_t first, size_t end);

 private:
  ByteView image_;
  size_t start_ = 0;
  size_t reserved_start_ = 0;  // the reserved area lies within the window
  size_t reserved_size_ = 0;
};

struct Tlv {
  Window window;  // starts at the tag
  size_t head_size;
  size_t length;

  size_t end() const { return head_size + length; }
  Bytes value() const { return window.copy(head_size, length); }
};

class MessageWalker {
 public:
  explicit MessageWalker(const Image& image) : rest_(image.bytes), address_(image.address) {}

  // QOR_NDEF_MESSAGE_NOT_FOUND after the last message, and QOR_WRONG_NDEF_CARD_FORMAT for a TLV
  // that runs past the end of the image.
  Result<Tlv> next();

 private:
  Result<Tlv> take_tlv();
  void note_reserved_area(ByteView memory_control);

  Window rest_;
  size_t address_;
};

// Messages count from 1.
Result<Tlv> find_message(const Image& image, size_t number);

// Where a record starts, and its header byte.
struct RecordMark {
  size_t offset;
  uint8_t header;
};
using RecordMarks = std::vector<RecordMark>;

// By offset in the message. QOR_WRONG_NDEF_CARD_FORMAT unless the records fill it exactly.
Result<RecordMarks> mark_records(ByteView message);

}  // namespace qor::ndef
