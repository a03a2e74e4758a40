// NFC Forum Type 2 tags: the capability container is page 3, and the area follows it.
#pragma once

#include "card/mifare/block.hpp"
#include "ndef/containers/linear.hpp"

namespace qor::ndef {

inline constexpr size_t kPageSize = 4;
using Page = ByteArray<kPageSize>;

// Four pages from `first` on.
Result<mifare::BlockData> read_pages(Reader& reader, uint8_t first);
Status write_page(Reader& reader, uint8_t page, FixedView<kPageSize> bytes);

struct Type2Capabilities {
  // QOR_WRONG_NDEF_CARD_FORMAT without the magic number.
  static Result<Type2Capabilities> parse(FixedView<kPageSize> page);

  uint8_t major_version;
  uint8_t minor_version;
  uint16_t area_size;
  bool readable;
  bool writable;
};

class Type2Tag final : public LinearContainer {
 public:
  static constexpr size_t kAreaAddress = 4 * kPageSize;
  static bool serves(uint8_t card_type);

  using LinearContainer::LinearContainer;

  Result<uint16_t> read_directory() override;
  Result<Bytes> read_area(uint16_t capacity) override;
  Status format() override;
  Status erase(size_t message_number, Erase what) override;
  Status write(size_t position, ByteView bytes) override;

 private:
  bool means_unformatted(QOR_STATUS status) const override;
  Result<Bytes> blank_area() const override;

  Result<Page> read_capabilities();
  Status write_capabilities(const Page& page);
  Status write_first_tlvs(ByteView tlvs);
};

}  // namespace qor::ndef
