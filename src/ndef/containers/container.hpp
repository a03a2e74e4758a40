// Where a card keeps its NDEF data. A container serves one operation on one card.
#pragma once

#include <memory>

#include "core/reader.hpp"
#include "ndef/edit.hpp"

namespace qor::ndef {

// The largest area that the cache holds. Nothing is written that would make a larger one.
inline constexpr size_t kMaxAreaSize = sizeof(QOR_HANDLE{}.ndef_cache.image);

class Container {
 public:
  explicit Container(Reader& reader) : reader_(reader) {}
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container() = default;

  // Checks the card's directory, and gives the capacity that it states, if any.
  virtual Result<uint16_t> read_directory() = 0;
  // The NDEF area as a TLV stream.
  virtual Result<Bytes> read_area(uint16_t capacity) = 0;
  // Leaves one empty message.
  virtual Status format() = 0;
  // Sets `formatted` when the card had to be formatted first, whatever happens after that.
  virtual Status append(size_t message_number, const Record& record, uint8_t& formatted) = 0;
  virtual Status erase(size_t message_number, Erase what) = 0;

  Result<Bytes> read() {
    QOR_TRY(capacity, read_directory());
    return read_area(capacity);
  }

 protected:
  Reader& reader() const { return reader_; }

 private:
  Reader& reader_;
};

// QOR_NDEF_UNSUPPORTED_CARD_TYPE for a card that has none.
Result<std::unique_ptr<Container>> container_for(Reader& reader, uint8_t card_type);

// The area of a card of that type, for the TLV walker.
Image image_of(uint8_t card_type, ByteView area);

}  // namespace qor::ndef
