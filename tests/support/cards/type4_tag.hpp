// An NFC Forum Type 4 tag: the NDEF application, its capability container and one NDEF file.
#pragma once

#include <utility>
#include <vector>

#include "support/cards/apdu_card.hpp"

namespace qor::test {

class Type4Tag : public ApduCard {
 public:
  // With an empty message.
  explicit Type4Tag(std::size_t file_size, std::size_t max_write = 246);

  // As far as NLEN says.
  Data message() const;
  void set_message(const Data& message);

  Data capabilities;
  Data file;  // NLEN, and then the message
  // For faults: answers given in place of the tag's own to exactly these commands on the NDEF
  // file, which then do nothing.
  std::vector<std::pair<Data, Data>> answers;

 private:
  Data respond(const Data& command) override;
  void restart() override;
  Data select(const CommandApdu& apdu);

  std::size_t max_write_;
  bool in_application_ = false;
  Data Type4Tag::*selected_ = nullptr;
};

}  // namespace qor::test
