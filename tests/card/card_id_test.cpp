/*
 * Checks how a card is identified: its UID, type, size and maker, and the counters, version and
 * tamper status of a tag. Most rows script one exchange and compare the decoded outputs, while
 * reverse_if_listed and NfcT2TSafeConvertVersion work on bytes alone. Several calls share outputs,
 * so the final checks also tell whether a failing call kept or cleared them.
 */
#include "card/card_id.hpp"

#include <qor/card_id.h>
#include <qor/tag_queries.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using CardIdentity = ScriptTest;

TEST_F(CardIdentity, TheUidIsAsLongAsTheIntroSaysAndNeverLongerThanWhatCame) {
  uint8_t sak = 0, size = 0;
  Data uid = bytes("EE*10");
  const auto get = [&] { return GetCardIdEx(&sak, uid.data(), &size); };
  // The first call fills all ten bytes with AB, so the zeros after the seven-byte UID show that
  // the rest of the buffer is cleared. The size in the intro decides: 0A fits, 0B exceeds the ten
  // bytes, and 07 with only six bytes received is an error. None of the failing calls may change
  // the outputs.
  run({
      {CALL(GetLastCardIdEx(&sak, uid.data(), &size)), asks("7C") + answers("7C 08 0A", "AB*10")},
      {CALL(get()), asks("2C") + answers("2C 20 07", "04 01 02 03 04 05 06 99 99 99")},
      {CALL(get()), asks("2C") + answers("2C 08 0B", "11*11"), QOR_BUFFER_OVERFLOW},
      {CALL(get()), asks("2C") + answers("2C 08 07", "11*6"), QOR_COMMUNICATION_ERROR},
      {CALL(get()), asks("2C") + refuses("08"), QOR_NO_CARD},
  });
  EXPECT_EQ(hex(uid), "04 01 02 03 04 05 06 00 00 00");
  EXPECT_EQ(sak, 0x20);
  EXPECT_EQ(size, 7);
}

TEST_F(CardIdentity, OnlyListedFourByteUidsAreReversed) {
  // Entries hold the first UID byte lowest, so 01 02 03 04 matches 04030201. The seven-byte case
  // starts with the same four bytes and must still stay as it is.
  const uint32_t listed[] = {0x00000005, 0x04030201, 0xF0000000};
  const std::pair<const char*, const char*> cases[] = {
      {"01 02 03 04", "04 03 02 01"},
      {"01 02 03 05", "01 02 03 05"},
      {"01 02 03 04 05 06 07", "01 02 03 04 05 06 07"}};
  for (const auto& [received, reported] : cases) {
    Data uid = bytes(received);
    reverse_if_listed(uid, listed);
    EXPECT_EQ(hex(uid), reported);
  }
}

TEST_F(CardIdentity, TypeSizeAndMaker) {
  uint8_t type = 0, sak = 0;
  uint16_t atqa = 0;
  uint32_t serial = 0, linear = 0, total = 0, plus[2] = {}, unknown[2] = {1, 1};
  char maker[QOR_MANUFACTURER_NAME_SIZE];
  // The maker comes from the first UID byte, here 05. A refused GetCardSize keeps the sizes read
  // before it, while an unsupported type sets both to zero, which is why unknown starts at 1.
  run({
      {CALL(GetCardId(&type, &serial)), asks("13") + answers("13 21", "01 02 03 04")},
      {CALL(GetAtqaSak(&atqa, &sak)), asks("13 01") + answers("13 18", "44 00")},
      {CALL(GetCardManufacturer(maker)), asks("2C") + answers("2C 00 04", "05 00 00 00")},
      {CALL(GetCardSize(&linear, &total)), asks("3C") + answers("3C 22")},
      {CALL(GetCardSize(&linear, &total)), asks("3C") + refuses("08"), QOR_NO_CARD},
      {CALL(GetCardSize(&plus[0], &plus[1])), asks("3C") + answers("3C 37")},
      {CALL(GetCardSize(&unknown[0], &unknown[1])), asks("3C") + answers("3C 12"),
       QOR_UNSUPPORTED_CARD_TYPE},
  });
  EXPECT_EQ(std::tuple(type, serial, atqa, sak), std::tuple(0x21, 0x04030201U, 0x44, 0x18));
  EXPECT_STREQ(maker, "Infineon Technologies AG");
  EXPECT_EQ(std::tuple(linear, total, unknown[0], unknown[1]), std::tuple(3440U, 4096U, 0U, 0U));
  EXPECT_EQ(std::tuple(plus[0], plus[1]), std::tuple(3440U, 4096U));  // Plus EV1 4K in SL1
}

TEST_F(CardIdentity, CountersVersionAndTamperStatus) {
  uint32_t value = 0;
  uint8_t version[8], message[4], tamper = 0;
  const Data password = bytes("01 02 03 04 05 06");
  const std::string count = answers("B1", "2A 01 00 00");
  // The first parameter after B1 is the authentication: 00 for none, 01 for a password index sent
  // as two bytes, 61 for the six password bytes themselves. Mode 60 also sends none, so its
  // password may be null. The three-byte answer is an error and leaves the value at 012A.
  run({
      {CALL(ReadCounter(1, &value)), asks("B1 00 01") + count},
      {CALL(ReadNFCCounter(&value)), asks("B1 00 02") + count},
      {CALL(ReadNFCCounterPwdAuth_RK(&value, 7)), asks("B1 01 02", "07 00") + count},
      {CALL(ReadNFCCounterPwdAuth_PK(&value, password.data())),
       asks("B1 61 02", hex(password)) + count},
      {CALL(ReadCounterHnd(handle, 0, &value, 0x60, nullptr)), asks("B1") + count},
      {CALL(ReadCounter(1, &value)), asks("B1 00 01") + answers("B1", "09*3"), QOR_BUFFER_OVERFLOW},
      {CALL(IncrementCounter(1, 0x0102)), asks("B2 00 01", "02 01 00 00") + answers("B2")},
      {CALL(GetNfcT2TVersion(version)), asks("B0") + answers("B0", "00 04 04 02 01 00 0F 03")},
      {CALL(ReadTTStatus(message, &tamper)), asks("B4") + answers("B4", "01 02 03 04 'O'")},
  });
  EXPECT_EQ(value, 0x012AU);
  EXPECT_EQ(hex(message), "01 02 03 04");
  EXPECT_EQ(tamper, 'O');
  QOR_T2T_VERSION record;
  NfcT2TSafeConvertVersion(&record, version);
  // The storage size is the seventh of the eight version bytes.
  EXPECT_EQ(record.storage_size, 0x0F);

  run({{CALL(GetNfcT2TVersion(version)), asks("B0") + refuses("08"), QOR_NO_CARD}});
  // A refusal must not leave the version of the previous tag behind.
  EXPECT_EQ(copy(version), bytes("00*8"));
}

}  // namespace
}  // namespace qor::test
