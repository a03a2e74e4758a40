/*
 * Reads and writes BER elements over a byte view; the Reader's other methods build on next(), and
 * failures carry the status the reader was given.
 */
#include "base/ber.hpp"

#include <bit>

#include "base/byte_writer.hpp"

namespace qor::ber {
namespace {

constexpr uint8_t kMoreTagBytes = 0x1F;
constexpr uint8_t kLongForm = 0x80;

// Big-endian without leading zero bytes: 0x130 gives 01 30, and 0 still gives one byte.
Bytes significant_bytes(uint64_t value) {
  const auto count = std::max<size_t>(1, (std::bit_width(value) + 7) / 8);
  return to_bytes(ByteWriter{}.be64(value).view().last(count));
}

}  // namespace

Result<Tag> read_tag(ByteReader& bytes) {
  QOR_TRY(first, bytes.u8());
  Tag tag = first;
  bool more = (first & kMoreTagBytes) == kMoreTagBytes;
  while (more) {
    // A fifth byte would push the first out of the 32-bit tag. 7F 61 is read as 0x7F61.
    if (tag > 0xFFFFFF) return fail(bytes.error());
    QOR_TRY(byte, bytes.u8());
    tag = tag << 8 | byte;
    more = (byte & 0x80) != 0;
  }
  return tag;
}

Result<uint32_t> read_length(ByteReader& bytes) {
  QOR_TRY(first, bytes.u8());
  if (first < kLongForm) return first;
  const size_t count = first - kLongForm;
  // Refuses the indefinite form (0x80) and lengths over four bytes; 82 01 30 gives 304.
  if (count == 0 || count > 4) return fail(bytes.error());
  QOR_TRY(length, bytes.take(count));
  return big_endian(length);
}

Result<Element> Reader::next() {
  // Parses on a separate reader, so a truncated element leaves this one where it was.
  ByteReader ahead{rest(), bytes_.error()};
  QOR_TRY(tag, read_tag(ahead));
  QOR_TRY(length, read_length(ahead));
  QOR_TRY(value, ahead.take(length));
  QOR_TRY(whole, bytes_.take(ahead.position()));
  return Element{tag, value, whole};
}

Result<Element> Reader::expect(Tag tag) {
  if (const auto element = optional(tag)) return *element;
  return fail(bytes_.error());
}

// Moves only on a match; a malformed element and another tag both give nothing.
std::optional<Element> Reader::optional(Tag tag) {
  Reader ahead = *this;
  const auto element = ahead.next();
  if (!element || element->tag != tag) return std::nullopt;
  *this = ahead;
  return *element;
}

// Skipped elements stay consumed, and running out of them ends the loop with next()'s error.
Result<Element> Reader::find(Tag tag) {
  for (;;) {
    QOR_TRY(element, next());
    if (element.tag == tag) return element;
  }
}

Result<Reader> Reader::enter(Tag tag) {
  QOR_TRY(element, expect(tag));
  return Reader{element.value, bytes_.error()};
}

Bytes encode(Tag tag, ByteView value) {
  ByteWriter element;
  element.bytes(significant_bytes(tag));
  const Bytes length = significant_bytes(value.size());
  // 127 is written as 7F, 128 as 81 80.
  if (value.size() >= kLongForm) element.u8(kLongForm | length.size());
  return element.bytes(length).bytes(value).take();
}

}  // namespace qor::ber
