// BER-TLV with definite lengths (ITU-T X.690, ISO/IEC 7816-4): certificates, travel documents, EMV.
#pragma once

#include <optional>

#include "base/byte_reader.hpp"

namespace qor::ber {

// Tags are their bytes as a big-endian number: 0x30, 0x5F1F.
using Tag = uint32_t;

inline constexpr Tag kBoolean = 0x01;
inline constexpr Tag kInteger = 0x02;
inline constexpr Tag kBitString = 0x03;
inline constexpr Tag kOctetString = 0x04;
inline constexpr Tag kNull = 0x05;
inline constexpr Tag kOid = 0x06;
inline constexpr Tag kUtcTime = 0x17;
inline constexpr Tag kGeneralizedTime = 0x18;
inline constexpr Tag kSequence = 0x30;
inline constexpr Tag kSet = 0x31;

// The constructed context-specific tag [number].
constexpr Tag context(uint8_t number) { return 0xA0U | number; }

struct Element {
  Tag tag = 0;
  ByteView value;
  ByteView whole;  // tag, length and value
};

// The two halves of a header, for callers that do not have the value yet. Each is at most four
// significant bytes.
Result<Tag> read_tag(ByteReader& bytes);
Result<uint32_t> read_length(ByteReader& bytes);

// Walks the elements of one level. Whatever is malformed, missing or unexpected fails with `error`.
class Reader {
 public:
  Reader(ByteView bytes, QOR_STATUS error) : bytes_(bytes, error) {}

  bool empty() const { return bytes_.empty(); }
  ByteView rest() const { return bytes_.rest(); }

  Result<Element> next();
  Result<Element> expect(Tag tag);
  // Takes the next element if it has this tag and is well formed; otherwise consumes nothing.
  std::optional<Element> optional(Tag tag);
  // Skips elements up to one with this tag.
  Result<Element> find(Tag tag);
  // A reader of the next element's contents.
  Result<Reader> enter(Tag tag);

 private:
  ByteReader bytes_;
};

// One element, with the shortest length form.
Bytes encode(Tag tag, ByteView value);

}  // namespace qor::ber
