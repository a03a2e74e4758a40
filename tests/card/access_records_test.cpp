/*
 * Plays scripted exchanges for access rights, card values and the credit record, and checks the
 * bytes sent as well as the values handed back. Each row pairs a call with its request, the reply
 * and the expected status; an empty script means nothing may be sent. Rows share output variables
 * and run in order, so a check after a run sees what the last successful call left or a failing
 * one cleared.
 */
#include <qor/access_records.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

class AccessRecords : public ScriptTest {
 protected:
  // 08:30 to 17:05 on days 1 to 5.
  const std::string right = " 34 12 78 56 FE 01 01 04 3E ";
  // Day 3 holds 9 to show that a non-zero entry counts as set: it travels as one bit and comes
  // back as 1.
  const uint8_t weekdays[7] = {0, 1, 1, 9, 1, 1, 0};
  uint16_t span[2] = {};
  uint8_t times[4] = {}, days[7] = {}, counter = 0;

  // Times travel as minutes since midnight, low byte first: 8 * 60 + 30 = 510 = 01FE is sent as FE
  // 01, and 17:05 is 1025 = 0401. The day mask 3E has bits 1 to 5 set.
  void expect_right() const {
    EXPECT_EQ(std::pair(span[0], span[1]), (std::pair<uint16_t, uint16_t>(0x1234, 0x5678)));
    EXPECT_EQ(copy(times), (Data{8, 30, 17, 5}));
    EXPECT_EQ(hex(days), "00 01 01 01 01 01 00");
  }
};

TEST_F(AccessRecords, Rights) {
  const auto get = [&] {
    return yvo_get_right_record(3, span, span + 1, times, times + 1, times + 2, times + 3, days);
  };
  // Erasing overwrites the nine bytes of a right with FF. The last answer is one byte short and
  // must fail without touching what the get before it delivered.
  run({
      {CALL(yvo_set_right_record(3, 0x1234, 0x5678, 8, 30, 17, 5, weekdays)),
       asks("50 03", right) + answers("50")},
      {CALL(yvo_erase_right_record(3)), asks("50 03", "FF*9") + answers("50")},
      {CALL(yvo_erase_right_recordM(handle, 3)), asks("50 03", "FF*9") + "< A1 50 85 00 00 00 ck",
       QOR_COMMUNICATION_ERROR},
      {CALL(get()), asks("51 03") + answers("51", right)},
      {CALL(get()), asks("51 03") + answers("51", "00*8"), QOR_COMMUNICATION_ERROR},
  });
  expect_right();
}

TEST_F(AccessRecords, RightsWithADailyCounter) {
  const auto get = [&] {
    return yvo_get_right_record_type_max_daily_counter(3, span, span + 1, times, times + 1,
                                                       times + 2, times + 3, days, &counter);
  };
  // The data is a type byte, the nine bytes of a plain right and a two-byte counter. Type 02 in
  // the last row still returns success, but its zeros must not reach the outputs.
  run({
      {CALL(yvo_set_right_record_type_max_daily_counter(3, 0x1234, 0x5678, 8, 30, 17, 5, weekdays,
                                                        6)),
       asks("5D 03", "01" + right + "06 00") + answers("5D")},
      {CALL(get()), asks("5E 03") + answers("5E", "01" + right + "06 00")},
      {CALL(get()), asks("5E 03") + answers("5E", "02 00*11")},
  });
  expect_right();
  EXPECT_EQ(counter, 6);
}

TEST_F(AccessRecords, TypedRightsAsBytes) {
  uint8_t type = 0, record[11] = {};
  // The set sends on the type and record that the first get delivered, so these rows cannot be
  // swapped.
  run({
      {CALL(yvo_get_right_type_record(4, &type, record)),
       asks("5E 04") + answers("5E", "02 77*11")},
      {CALL(yvo_set_right_type_record(5, type, record)), asks("5D 05", "02 77*11") + answers("5D")},
      {CALL(yvo_get_right_type_record(4, &type, record)), asks("5E 04") + refuses("08"),
       QOR_NO_CARD},
  });
  // The refusal has to clear both outputs, leaving nothing of the 02 and the 77s.
  EXPECT_EQ(Data{type} + copy(record), bytes("00*12"));
}

TEST_F(AccessRecords, CardValues) {
  uint8_t v[10] = {}, type = 0;
  uint16_t daily = 0;
  // Starts with all bits set, so the check for ABCD also shows that the upper bytes are cleared
  // and the third byte received, 77, is dropped.
  uint32_t total = 0, number = 0xFFFFFFFF;
  run({
      {CALL(yvo_set_validate_record(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)),
       asks("52", hex(counting(10))) + answers("52")},
      {CALL(yvo_get_validate_record(v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8,
                                    v + 9)),
       asks("53") + answers("53", hex(counting(10, 1)))},
      {CALL(yvo_set_card_type(2)), asks("54 02") + answers("54")},
      {CALL(yvo_get_card_type(&type)), asks("55") + answers("55 02")},
      {CALL(yvo_set_card_daily_duration(0x0102)), asks("56 02 01") + answers("56")},
      {CALL(yvo_get_card_daily_duration(&daily)), asks("57") + answers("57 02 01")},
      {CALL(yvo_set_card_total_duration(0x01020304)), asks("58", "04 03 02 01") + answers("58")},
      {CALL(yvo_get_card_total_duration(&total)), asks("59") + answers("59", "04 03 02 01")},
      {CALL(yvo_get_card_number(&number)), asks("5A") + answers("5A", "CD AB 77")},
  });
  EXPECT_EQ(copy(v), counting(10, 1));
  EXPECT_EQ(std::tuple(type, daily, total, number), std::tuple(2, 0x0102, 0x01020304U, 0xABCDU));

  run({
      {CALL(yvo_get_card_type(&type)), asks("55") + refuses("08"), QOR_NO_CARD},
      {CALL(yvo_get_card_daily_duration(&daily)), asks("57") + refuses("08"), QOR_NO_CARD},
  });
  EXPECT_EQ(type + daily, 0);
}

TEST_F(AccessRecords, Credit) {
  // -100 is FFFFFF9C, low byte first. Years count from 2000, so 2024 is 18 and 2025 is 19.
  const std::string record = "9C FF FF FF 18 01 0F 0A 00 19 0C 1F 17 3B";
  std::vector<int32_t> out(11);
  int32_t* const o = out.data();
  // A field is refused only if it does not fit its byte: month 0 and hour 255 pass, while 257
  // would shrink to 1. The reply to the get has one byte ahead of the record, which is skipped.
  run({
      {CALL(yvo_set_credit_and_period_validity(-100, 2024, 1, 15, 10, 0, 2025, 12, 31, 23, 59)),
       asks("5C", record) + answers("5C")},
      {CALL(yvo_set_credit_and_period_validity(0, INT32_MIN, 1, 1, 0, 0, 2025, 1, 1, 0, 0)), "",
       QOR_PARAMETERS_ERROR},
      {CALL(yvo_set_credit_and_period_validity(0, 2024, 1, 1, 0, 0, INT32_MAX, INT32_MAX, 1, 0, 0)),
       "", QOR_PARAMETERS_ERROR},
      {CALL(yvo_set_credit_and_period_validity(7, 2000, 0, 0, 0, 0, 2255, 255, 255, 255, 255)),
       asks("5C", "07 00 00 00 00 00 00 00 00 FF FF FF FF FF") + answers("5C")},
      // Each of these would come back as another date.
      {CALL(yvo_set_credit_and_period_validity(0, 1999, 1, 1, 0, 0, 2025, 1, 1, 0, 0)), "",
       QOR_PARAMETERS_ERROR},
      {CALL(yvo_set_credit_and_period_validity(0, 2024, 1, 1, 0, 0, 2256, 1, 1, 0, 0)), "",
       QOR_PARAMETERS_ERROR},
      {CALL(yvo_set_credit_and_period_validity(0, 2024, 257, 1, 0, 0, 2025, 1, 1, 0, 0)), "",
       QOR_PARAMETERS_ERROR},
      {CALL(yvo_set_credit_and_period_validity(0, 2024, 1, 1, 0, 0, 2025, 1, 1, 0, -1)), "",
       QOR_PARAMETERS_ERROR},
      {CALL(yvo_get_credit_and_period_validity(o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, o + 7,
                                               o + 8, o + 9, o + 10)),
       asks("5B") + answers("5B", "FF " + record)},
  });
  EXPECT_EQ(out, (std::vector{-100, 2024, 1, 15, 10, 0, 2025, 12, 31, 23, 59}));
}

}  // namespace
}  // namespace qor::test
