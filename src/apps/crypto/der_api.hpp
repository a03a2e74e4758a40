// The ways in which the C API takes DER elements in and hands them out.
#pragma once

#include "apps/crypto/der.hpp"
#include "base/heap.hpp"

namespace qor::der {

// For the exports that take no size: the caller vouches for as many bytes as the element's header
// claims. Empty for null, another tag or a malformed length.
inline ByteView element_at(const uint8_t* start, ber::Tag tag) {
  if (!start) return {};
  ByteReader header{{start, kLongestHeader}};  // read no further than the length field goes
  const auto length = read_header(header, tag);
  return length ? ByteView{start, header.position() + *length} : ByteView{};
}

inline Result<size_t> position_in(ByteView bytes, const Result<ber::Element>& element) {
  if (!element) return fail(element.error());
  return element->whole.data() - bytes.data();
}

// For outputs that are written on success only.
inline Result<std::pair<const uint8_t*, size_t>> located(const Result<ByteView>& view) {
  if (!view) return fail(view.error());
  return std::pair{view->data(), view->size()};
}

// A pointer into the input and a size: null and 0, unless they are set to a success.
class ViewOutput {
 public:
  ViewOutput(const uint8_t*& data, uint32_t& size) : data_(data), size_(size) {
    data_ = nullptr;
    size_ = 0;
  }

  Status set(const Result<ByteView>& view) const {
    if (!view) return fail(view.error());
    data_ = view->data();
    size_ = static_cast<uint32_t>(view->size());
    return {};
  }

 private:
  const uint8_t*& data_;
  uint32_t& size_;
};

// The same for a copy that the caller releases.
template <class Size>
class HeapOutput {
 public:
  HeapOutput(uint8_t*& data, Size& size) : data_(data), size_(size) {
    data_ = nullptr;
    size_ = 0;
  }

  Status set(const Result<Bytes>& bytes) const {
    if (!bytes) return fail(bytes.error());
    data_ = heap_copy(*bytes);
    size_ = static_cast<Size>(bytes->size());
    return {};
  }

  // Hands out a buffer of `size` bytes from heap_buffer().
  Status take(uint8_t* buffer, size_t size) const {
    data_ = buffer;
    size_ = static_cast<Size>(size);
    return {};
  }

 private:
  uint8_t*& data_;
  Size& size_;
};

}  // namespace qor::der
