// What the readers of certificates and signed data share.
#pragma once

#include "base/ber.hpp"

namespace qor::der {

// A one-byte tag, and a length field of five.
inline constexpr size_t kLongestHeader = 6;

// Takes the tag and length of an element whose contents need not be there, and gives the length.
inline Result<uint32_t> read_header(ByteReader& bytes, ber::Tag tag) {
  QOR_TRY(found, bytes.u8());
  if (found != tag) return fail(bytes.error());
  return ber::read_length(bytes);
}

// A reader of the one element that must fill `bytes` exactly.
inline Result<ber::Reader> enter_only(ByteView bytes, ber::Tag tag, QOR_STATUS wrong_data,
                                      QOR_STATUS wrong_length) {
  ByteReader reader{bytes, wrong_data};
  QOR_TRY(length, read_header(reader, tag));
  if (length != reader.rest().size()) return fail(wrong_length);
  return ber::Reader{reader.rest(), wrong_data};
}

inline bool has_short_length(const ber::Element& element) {
  return element.whole.size() == 2 + element.value.size();
}

// The value of an element that is exactly a tag, 01 and one byte.
inline std::optional<uint8_t> single_byte(const ber::Element& element) {
  if (element.value.size() != 1 || !has_short_length(element)) return std::nullopt;
  return element.value.front();
}

inline Result<ByteView> whole(const Result<ber::Element>& element) {
  if (!element) return fail(element.error());
  return element->whole;
}

inline Result<ByteView> contents(const Result<ber::Element>& element) {
  if (!element) return fail(element.error());
  return element->value;
}

// The elements that a walk has found, by an enum that ends in Count. A walk stops at the first
// fault: what came before it can be used, and the rest gives the fault's status.
template <class Field>
class Fields {
 public:
  explicit Fields(QOR_STATUS missing) : missing_(missing) {}

  // Takes the reader's next element as this field.
  Result<ber::Element> take(Field field, ber::Reader& reader, ber::Tag tag) {
    auto element = reader.expect(tag);
    if (element) found_[static_cast<size_t>(field)] = *element;
    return element;
  }

  // Takes the reader's next elements as these fields.
  Status take(ber::Reader& reader, std::initializer_list<std::pair<Field, ber::Tag>> layout) {
    for (const auto& [field, tag] : layout) QOR_CHECK(take(field, reader, tag));
    return {};
  }

  void end_with(const Status& walk) {
    if (!walk) missing_ = walk.error();
  }

  Result<ber::Element> operator[](Field field) const {
    if (const auto& element = found_[static_cast<size_t>(field)]) return *element;
    return fail(missing_);
  }

 private:
  std::array<std::optional<ber::Element>, static_cast<size_t>(Field::Count)> found_;
  QOR_STATUS missing_;
};

}  // namespace qor::der
