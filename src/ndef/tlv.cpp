#include "ndef/tlv.hpp"

#include "base/byte_writer.hpp"

namespace qor::ndef {
namespace {

constexpr uint8_t kLongLengthFollows = 0xFF;

}  // namespace

Bytes length_field(size_t length, size_t head_size) {
  if (head_size == kShortHeadSize) return {low_byte(length)};
  return ByteWriter{}.u8(kLongLengthFollows).be16(length).take();
}

Bytes wrap_message(ByteView message) {
  const Bytes length = length_field(message.size(), head_size_for(message.size()));
  return ByteWriter{}.u8(kMessageTlv).bytes(length).bytes(message).u8(kTerminatorTlv).take();
}

Bytes Window::copy(size_t offset, size_t count) const {
  Bytes bytes;
  for (size_t i = offset; i < std::min(offset + count, size()); ++i) bytes.push_back((*this)[i]);
  return bytes;
}

size_t Window::position(size_t offset) const {
  const size_t unhindered = start_ + offset;
  return unhindered < reserved_start_ ? unhindered : unhindered + reserved_size_;
}

void Window::patch(Patches& patches, size_t offset, ByteView bytes) const {
  const size_t first = position(offset);
  const bool meets_reserved = reserved_size_ != 0 && first < reserved_start_;
  const ByteView before = meets_reserved ? at_most(bytes, reserved_start_ - first) : bytes;
  const ByteView after = bytes.subspan(before.size());
  if (!before.empty()) patches.push_back({first, to_bytes(before)});
  if (!after.empty()) patches.push_back({reserved_start_ + reserved_size_, to_bytes(after)});
}

void Window::advance(size_t count) {
  start_ = position(count);
  reserve(reserved_start_, reserved_start_ + reserved_size_);
}

void Window::reserve(size_t first, size_t end) {
  reserved_start_ = std::clamp(first, start_, image_.size());
  reserved_size_ = std::clamp(end, reserved_start_, image_.size()) - reserved_start_;
}

Result<Tlv> MessageWalker::next() {
  bool follows_control_tlv = false;
  while (rest_.size() != 0) {
    const uint8_t tag = rest_[0];
    if (tag == kNullTlv) {
      rest_.advance(1);
    } else if (has_value(tag)) {
      QOR_TRY(tlv, take_tlv());
      if (tag == kMessageTlv) return tlv;
      if (tag == kMemoryControlTlv && follows_control_tlv) note_reserved_area(tlv.value());
    } else {
      break;
    }
    follows_control_tlv = tag != kNullTlv;
  }
  return fail(QOR_NDEF_MESSAGE_NOT_FOUND);
}

Result<Tlv> MessageWalker::take_tlv() {
  const Bytes field = rest_.copy(1, kLongHeadSize - 1);
  ByteReader fields{field, QOR_WRONG_NDEF_CARD_FORMAT};
  QOR_TRY(first, fields.u8());
  Tlv tlv{rest_, kShortHeadSize, first};
  if (first == kLongLengthFollows) {
    QOR_TRY(length, fields.be16());
    tlv = {rest_, kLongHeadSize, length};
  }
  if (tlv.end() > rest_.size()) return fail(QOR_WRONG_NDEF_CARD_FORMAT);
  rest_.advance(tlv.end());
  return tlv;
}

// The value is the page and the byte in it, the size, and the logarithm of the page size.
void MessageWalker::note_reserved_area(ByteView memory_control) {
  if (memory_control.size() < 3) return;
  const size_t page = memory_control[0] >> 4;
  const size_t first = (page << (memory_control[2] & 0x0F)) + (memory_control[0] & 0x0F);
  const auto in_image = [&](size_t address) { return std::max(address, address_) - address_; };
  rest_.reserve(in_image(first), in_image(first + memory_control[1]));
}

Result<Tlv> find_message(const Image& image, size_t number) {
  if (number == 0) return fail(QOR_NDEF_MESSAGE_NOT_FOUND);
  MessageWalker messages{image};
  while (--number > 0) QOR_CHECK(messages.next());
  return messages.next();
}

Result<RecordMarks> mark_records(ByteView message) {
  RecordMarks marks;
  ByteReader records{message, QOR_WRONG_NDEF_CARD_FORMAT};
  while (!records.empty()) {
    const size_t offset = records.position();
    QOR_TRY(record, decode(records));
    marks.push_back({offset, record.header});
  }
  return marks;
}

}  // namespace qor::ndef
