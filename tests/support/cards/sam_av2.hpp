// An NXP SAM AV2, as far as the host sets it up. It starts in its delivery state: AV1 mode, with a
// DES key of zeros in entry 0.
#pragma once

#include "support/cards/apdu_card.hpp"
#include "support/cards/card_cipher.hpp"

namespace qor::test {

class SamAv2 : public ApduCard {
 public:
  // The data of the last change of each entry, in the clear.
  std::map<std::uint8_t, Data> entries{{0, Data(60)}};
  bool av2_mode = false;
  bool authenticated = false;
  // Sees each response on its way out: for faults.
  std::function<void(Data&)> tamper;

 private:
  Data respond(const Data& command) override;
  Data execute(const CommandApdu& command);
  Data legacy_challenge(std::uint8_t number);
  Data av2_challenge(std::uint8_t number, std::uint8_t version, std::uint8_t mode);
  Data av2_cryptogram(const CardCipher& key, bool switching);
  Data change_entry(const CommandApdu& command);

  Data session_key_;
  std::function<Data(const Data&)> next_step_;
};

}  // namespace qor::test
