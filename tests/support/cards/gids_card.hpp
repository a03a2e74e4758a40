// A card with a GIDS applet: one compressed certificate, a PIN, and an RSA key that signs.
#pragma once

#include "support/cards/apdu_card.hpp"
#include "support/tls_parties.hpp"

namespace qor::test {

class GidsCard : public ApduCard {
 public:
  explicit GidsCard(Party holder) : holder_(std::move(holder)) {}

  // The value of the data object for a certificate.
  static Data compressed(const Data& certificate);

  Data pin = bytes("'1234'");
  int tries_left = 3;
  int signatures = 0;

 private:
  Data respond(const Data& command) override;
  Data next_piece();
  Data verify(const Data& presented);

  Party holder_;
  Data unread_;
  bool selected_ = false;
  bool verified_ = false;
  bool key_chosen_ = false;
};

}  // namespace qor::test
