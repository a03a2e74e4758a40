// Cards with the MIFARE Classic layout (NXP AN1304): the area is the sectors that the card's
// directory gives to NDEF, one after the other.
#pragma once

#include "ndef/containers/linear.hpp"
#include "ndef/containers/mad.hpp"

namespace qor::ndef {

class MifareCard final : public LinearContainer {
 public:
  static constexpr size_t kAreaAddress = extent_of(1).address;
  static bool serves(uint8_t card_type);

  using LinearContainer::LinearContainer;

  // The directory states no capacity, so this gives 0. read_area() and write() follow it.
  Result<uint16_t> read_directory() override;
  Result<Bytes> read_area(uint16_t capacity) override;
  Status format() override;
  Status erase(size_t message_number, Erase what) override;
  Status write(size_t position, ByteView bytes) override;

 private:
  bool means_unformatted(QOR_STATUS status) const override;
  Result<Bytes> blank_area() const override;

  Mad directory_;
};

}  // namespace qor::ndef
