// What Type 2 tags and MIFARE cards share: the area is a TLV stream that is read whole and then
// changed in place.
#pragma once

#include "ndef/containers/container.hpp"

namespace qor::ndef {

class LinearContainer : public Container {
 public:
  LinearContainer(Reader& reader, uint8_t card_type) : Container(reader), card_type_(card_type) {}

  Status append(size_t message_number, const Record& record, uint8_t& formatted) final;

  // append(), which also gives the position in the area of byte `payload_offset` of the payload.
  Result<size_t> append_and_locate(size_t message_number, const Record& record,
                                   size_t payload_offset, uint8_t& formatted);
  // Fails as append() would before its first write, and writes nothing.
  Status rehearse_append(size_t message_number, const Record& record);
  // The second half of erase(), once the area has been read.
  Status erase_in(ByteView area, size_t message_number, Erase what);

  // `position` counts from the start of the area.
  virtual Status write(size_t position, ByteView bytes) = 0;

 protected:
  uint8_t card_type() const { return card_type_; }

 private:
  // Whether this failure of read_directory() is that of a card that has not been formatted.
  virtual bool means_unformatted(QOR_STATUS status) const = 0;
  // The area as format() would leave it.
  virtual Result<Bytes> blank_area() const = 0;

  Result<Bytes> read_or_format(size_t message_number, const Record& record, uint8_t& formatted);
  Status check_fit(const Result<Bytes>& area, size_t message_number, const Record& record) const;
  Status apply(const Patches& patches);

  uint8_t card_type_;
};

// Checks what formatting wrote against what was read back: QOR_NDEF_CARD_FORMAT_ERROR.
Status verify(ByteView written, ByteView read_back);

}  // namespace qor::ndef
