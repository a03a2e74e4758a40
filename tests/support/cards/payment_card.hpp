// A contactless EMV card with one application and one logged transaction.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "support/cards/apdu_card.hpp"

namespace qor::test {

class PaymentCard : public ApduCard {
  Data respond(const Data& command) override {
    const auto known = std::find_if(answers_.begin(), answers_.end(),
                                    [&](const auto& entry) { return entry.first == command; });
    return known == answers_.end() ? sw(0x6A82) : bytes(known->second) + sw(0x9000);
  }

  // A list, not a map: g++ 12 at -O3 warns falsely on the map's byte comparison.
  const std::vector<std::pair<Data, const char*>> answers_ = {
      {bytes("00 A4 04 00 0E '2PAY.SYS.DDF01' 00"), "6F 0E A5 0C BF0C 09 61 07 4F 05 F000000001"},
      {bytes("00 A4 04 00 05 F000000001 00"), "6F 0A A5 08 BF0C 05 9F4D 02 0B01"},
      {bytes("80 A8 00 00 02 8300 00"), "80 06 1980 08010100"},
      {bytes("00 B2 01 0C 00"), "70 0A 5A 08 4111111111111111"},
      {bytes("80 CA 9F 4F 00"), "9F4F 11 9F3602 9A03 9F2103 9F0206 5F2A02 9F1A02"},
      {bytes("00 B2 01 5C 00"), "002A 240517 123000 000000012345 0978 0250"},
  };
};

}  // namespace qor::test
