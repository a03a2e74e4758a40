// A GoogleTest fixture around a card that expects literal APDUs.
#pragma once

#include "support/cards/apdu_card.hpp"
#include "support/fixtures.hpp"

namespace qor::test {

// Commands and their responses, written as for bytes().
using Dialogue = std::vector<std::pair<std::string, std::string>>;

struct ApduCase {
  std::string name;
  std::function<QOR_STATUS()> call;
  Dialogue dialogue;  // empty: nothing may be sent
  QOR_STATUS status = QOR_OK;
};

class ApduTest : public FirmwareTest {
 protected:
  ApduTest() { firmware.present(card); }
  void TearDown() override { EXPECT_EQ(card.finish(), ""); }

  void expect(const Dialogue& dialogue) {
    for (const auto& [command, response] : dialogue) card.add(command, response);
  }

  void run(std::initializer_list<ApduCase> cases) {
    for (const ApduCase& row : cases) {
      SCOPED_TRACE(row.name);
      expect(row.dialogue);
      EXPECT_EQ(row.call(), row.status);
      EXPECT_EQ(card.finish(), "");
    }
  }

  ScriptedApduCard card;
};

// `count` bytes of counting() from `start` on, as words.
inline std::string counted_from(std::size_t start, std::size_t count) {
  return hex(slice(counting(start + count), start, count));
}

}  // namespace qor::test
