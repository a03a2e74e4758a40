/*
 * Checks the layout of the ICODE password, protection and lock commands, and of the block security
 * query. The commands share a frame with two passwords, each four bytes plus an index byte, and a
 * mode that is 01 for indexes, 61 for given bytes and 00 for no authentication.
 */
#include <qor/icode.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Icode = ScriptTest;

TEST_F(Icode, PasswordsTravelAsBytesOrAsIndexes) {
  const uint8_t a[4] = {0xA1, 0xA2, 0xA3, 0xA4}, b[4] = {0xB1, 0xB2, 0xB3, 0xB4};
  const std::string held = " 00*4 02 00*4 03 ", given = " A1A2A3A4 00 B1B2B3B4 00 ";
  const std::string both = " A1A2A3A4 02 B1B2B3B4 03 ", done = answers("B5");
  // The variants with indexes send zeros for the bytes, and those with bytes send index 0; the hnd
  // forms pass on both, with null pointers sent as zeros. Protection flags are packed into one
  // byte and any non-zero value counts as set: 0, 2, 0, 1 gives 22 and 1, 0, 1, 0 gives 11.
  run({
      {CALL(icode_write_password(0x10, 2, 3)), asks("B5 01 01", "10" + held) + done},
      {CALL(icode_write_password_PK_M(handle, 4, a, b)), asks("B5 01 61", "04" + given) + done},
      {CALL(icode_write_password_hnd(handle, 1, 4, a, 2, b, 3)),
       asks("B5 01 01", "04" + both) + done},
      {CALL(icode_protect_page(2, 3, 9, 0, 2, 0, 1)), asks("B5 02 01", held + "09 22") + done},
      {CALL(icode_protect_page_PK(a, b, 9, 1, 0, 1, 0)), asks("B5 02 61", given + "09 11") + done},
      {CALL(icode_protect_page_hnd(handle, 0x61, a, 2, b, 3, 9, 0x33)),
       asks("B5 02 61", both + "09 33") + done},
      {CALL(icode_lock_block(2, 3, 7)), asks("B5 03 01", held + "07") + done},
      {CALL(icode_lock_block_PK(a, b, 7)), asks("B5 03 61", given + "07") + refuses("0E"),
       QOR_AUTH_ERROR},
      {CALL(iso15693_lock_block_no_auth(7)), asks("B5 03 00", "00*10 07") + done},
      {CALL(iso15693_lock_block_hnd(handle, 1, nullptr, 2, nullptr, 3, 7)),
       asks("B5 03 01", held + "07") + done},
  });
}

TEST_F(Icode, TheSecurityStatusStaysWithinTheBlocksAskedFor) {
  uint8_t status[4] = {9, 9, 9, 9};
  // Three blocks are asked for, so the fourth byte received is dropped and the last 9 survives.
  // The empty answer succeeds and changes nothing.
  run({
      {CALL(iso15693_get_multiply_block_security_status(5, 3, status)),
       asks("B5 04", "05 03") + answers("B5", "01 00 01 01")},
      {CALL(iso15693_get_multiply_block_security_status(5, 3, status)),
       asks("B5 04", "05 03") + answers("B5")},
  });
  EXPECT_EQ(hex(status), "01 00 01 09");
}

}  // namespace
}  // namespace qor::test
