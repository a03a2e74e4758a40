/*
 * Takes a reader through anticollision, from enabling it through enumerating, listing and
 * selecting cards to disabling it. A list can be fetched only with the size that the last
 * successful EnumCards reported, so the order of the calls matters.
 */
#include <qor/anticollision.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Anticollision = ScriptTest;

TEST_F(Anticollision, FromEnablingToDisabling) {
  const Data uid = bytes("04 11 22 33 44 55 66");
  uint8_t found[2] = {}, list[8] = {}, selected = 0, state[2] = {};
  run({
      {CALL(EnableAntiCollision()), asks("2D") + answers("2D")},
      {CALL(EnumCards(&found[0], &found[1])), asks("37") + answers("37 01 08")},
      {CALL(ListCards(list, 8)), asks("38") + answers("38 01 08", "07 04 11 22 33 44 55 66")},
      {CALL(SelectCard(uid.data(), 7, &selected)), asks("39 07", hex(uid)) + answers("39 21")},
      {CALL(GetAntiCollisionStatus(&state[0], &state[1])), asks("3B") + answers("3B 01 02")},
      {CALL(DeslectCard()), asks("3A") + answers("3A")},
      {CALL(DisableAntiCollision()), asks("2E") + answers("2E")},
  });
  EXPECT_EQ(hex(found), "01 08");
  // A list entry is a length byte followed by the UID, so seven UID bytes make up the eight that
  // EnumCards announced.
  EXPECT_EQ(copy(list), Data{7} + uid);
  EXPECT_EQ(selected, 0x21);
  EXPECT_EQ(hex(state), "01 02");
}

TEST_F(Anticollision, AListMustMatchTheLastEnumeration) {
  uint8_t count = 0, size = 0, list[4] = {};
  // Size 3 is refused before anything is sent. After that, both the announced size and the bytes
  // received must be 4, and a wrong closing checksum fails too. The last enumeration fails on
  // unexpected data and resets the size, so even 4 is refused.
  run({
      {CALL(EnumCards(&count, &size)), asks("37") + answers("37 01 04")},
      {CALL(ListCards(list, 3)), "", QOR_PARAMETERS_ERROR},
      {CALL(ListCards(list, 4)), asks("38") + answers("38 01 05", "11*4"), QOR_PARAMETERS_ERROR},
      {CALL(ListCards(list, 4)), asks("38") + answers("38 01 04", "11*5"), QOR_PARAMETERS_ERROR},
      {CALL(ListCards(list, 4)), asks("38") + "< DE 38 ED 05 01 04 ck 11*5",
       QOR_COMMUNICATION_ERROR},
      {CALL(EnumCards(&count, &size)), asks("37") + answers("37 01 04", "00"),
       QOR_COMMUNICATION_ERROR},
      {CALL(ListCards(list, 4)), "", QOR_PARAMETERS_ERROR},
  });
  EXPECT_EQ(uid_list_size, 0);
  EXPECT_EQ(copy(list), Data(4));
}

TEST_F(Anticollision, SelectingTakesOnlyAFinalAnswer) {
  const Data uid(250, 0x11);
  uint8_t selected = 0;
  // The longest UID accepted has 249 bytes; 250 and 0 send nothing. An A1 answer ends the call
  // with an error instead of being waited out.
  run({
      {CALL(SelectCard(uid.data(), 249, &selected)), asks("39 F9", "11*249") + refuses("7F"),
       CARD_ALREADY_SELECTED},
      {CALL(SelectCard(uid.data(), 4, &selected)), asks("39 04", "11*4") + "< A1 39 85 00 00 00 ck",
       QOR_COMMUNICATION_ERROR},
      {CALL(SelectCard(uid.data(), 250, &selected)), "", QOR_PARAMETERS_ERROR},
      {CALL(SelectCard(uid.data(), 0, &selected)), "", QOR_PARAMETERS_ERROR},
  });
}

}  // namespace
}  // namespace qor::test
