// NFC Forum Type 4 tags: one message, in a file. Each operation selects the file anew, and
// deselects the card at its end.
#pragma once

#include "ndef/containers/container.hpp"

namespace qor::ndef {

class Type4Tag final : public Container {
 public:
  static bool serves(uint8_t card_type);

  using Container::Container;

  Result<uint16_t> read_directory() override;
  // The file says how long its message is, so this needs no capacity.
  Result<Bytes> read_area(uint16_t capacity) override;
  Status format() override;
  // The tag holds one message, so these two do not look at its number.
  Status append(size_t message_number, const Record& record, uint8_t& formatted) override;
  Status erase(size_t message_number, Erase what) override;

 private:
  Status erase_last_record();
};

}  // namespace qor::ndef
