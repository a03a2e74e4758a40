// The one bounds-checked way to take apart bytes from a reader, card, file or server.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor {

class ByteReader {
 public:
  // Reading past the end fails with `error` and consumes nothing.
  explicit ByteReader(ByteView bytes, QOR_STATUS error = QOR_COMMUNICATION_ERROR)
      : bytes_(bytes), error_(error) {}

  bool empty() const { return rest().empty(); }
  size_t position() const { return position_; }
  ByteView rest() const { return bytes_.subspan(position_); }
  QOR_STATUS error() const { return error_; }

  Result<ByteView> take(size_t count) {
    if (count > rest().size()) return fail(error_);
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  Status skip(size_t count) { return status_of(take(count)); }

  template <size_t N>
  Result<FixedView<N>> fixed() {
    QOR_TRY(bytes, take(N));
    return bytes.template first<N>();
  }

  template <size_t N>
  Result<ByteArray<N>> array() {
    QOR_TRY(bytes, fixed<N>());
    return to_array(bytes);
  }

  Result<uint8_t> u8() { return number<uint8_t>(1, big_endian); }
  Result<uint16_t> le16() { return number<uint16_t>(2, little_endian); }
  Result<uint32_t> le24() { return number<uint32_t>(3, little_endian); }
  Result<uint32_t> le32() { return number<uint32_t>(4, little_endian); }
  Result<uint16_t> be16() { return number<uint16_t>(2, big_endian); }
  Result<uint32_t> be32() { return number<uint32_t>(4, big_endian); }

  // A big-endian length of `width` bytes, and then that many bytes.
  Result<ByteView> counted(size_t width) {
    ByteReader ahead = *this;
    QOR_TRY(length, ahead.number<uint32_t>(width, big_endian));
    QOR_TRY(bytes, ahead.take(length));
    *this = ahead;
    return bytes;
  }

 private:
  template <class T>
  Result<T> number(size_t width, uint32_t (*decode)(ByteView)) {
    QOR_TRY(bytes, take(width));
    return static_cast<T>(decode(bytes));
  }

  ByteView bytes_;
  QOR_STATUS error_;
  size_t position_ = 0;
};

}  // namespace qor
