// Builds a message field by field, so that the code reads like the wire format.
#pragma once

#include <initializer_list>
#include <utility>

#include "base/bytes.hpp"

namespace qor {

// Numbers are cut to their field. Whoever writes a length has checked that it fits.
class ByteWriter {
 public:
  ByteWriter& u8(uint64_t value) { return little(value, 1); }
  ByteWriter& le16(uint64_t value) { return little(value, 2); }
  ByteWriter& le24(uint64_t value) { return little(value, 3); }
  ByteWriter& le32(uint64_t value) { return little(value, 4); }
  ByteWriter& be16(uint64_t value) { return big(value, 2); }
  ByteWriter& be24(uint64_t value) { return big(value, 3); }
  ByteWriter& be32(uint64_t value) { return big(value, 4); }
  ByteWriter& be64(uint64_t value) { return big(value, 8); }

  ByteWriter& bytes(ByteView bytes) {
    append(bytes_, bytes);
    return *this;
  }
  ByteWriter& bytes(std::initializer_list<uint8_t> list) {
    return bytes(ByteView{list.begin(), list.size()});
  }
  ByteWriter& text(std::string_view text) { return bytes(as_bytes(text)); }

  ByteWriter& fill(size_t count, uint8_t value = 0) {
    bytes_.resize(bytes_.size() + count, value);
    return *this;
  }

  // Exactly `width` bytes: cut, or filled up with zeros.
  ByteWriter& padded(ByteView field, size_t width) {
    const ByteView kept = at_most(field, width);
    return bytes(kept).fill(width - kept.size());
  }

  // A big-endian length of `width` bytes, and then the bytes.
  ByteWriter& counted(size_t width, ByteView field) {
    return big(field.size(), width).bytes(field);
  }

  size_t size() const { return bytes_.size(); }
  ByteView view() const { return bytes_; }
  operator ByteView() const { return bytes_; }
  Bytes take() { return std::exchange(bytes_, {}); }

 private:
  ByteWriter& little(uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes_.push_back(low_byte(value >> (8 * i)));
    return *this;
  }
  ByteWriter& big(uint64_t value, size_t width) {
    while (width-- > 0) bytes_.push_back(low_byte(value >> (8 * width)));
    return *this;
  }

  Bytes bytes_;
};

}  // namespace qor
