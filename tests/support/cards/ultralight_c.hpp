// A MIFARE Ultralight C, and the reader's transparent mode in front of it. In that mode every page
// needs an authentication. It starts with the factory key.
#pragma once

#include "support/cards/card_cipher.hpp"
#include "support/cards/type2_tag.hpp"

namespace qor::test {

class UltralightC : public Type2Tag {
 public:
  UltralightC();
  void install(Firmware& firmware) override;

  // As its pages spell it.
  Data key() const;

  // Sees each answer of the card, with its CRC, on its way out: for faults.
  std::function<void(Data&)> tamper;

  // What the host has done:
  bool transparent = false;
  std::vector<Data> frames;

 private:
  void await_frame(Firmware& firmware);
  Data respond(const Data& frame);

  Data iv_;
  bool authenticated_ = false;
};

}  // namespace qor::test
