#include <qor/rf.h>
#include <qor/rf_analog.h>
#include <qor/sleep.h>

#include "base/settings.hpp"
#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Sleep = ScriptTest;
using Rf = ScriptTest;

TEST_F(Sleep, Commands) {
  uint8_t value = 0;
  run({
      {CALL(QorEnterSleepMode()), asks("46") + answers("46")},
      {CALL(QorLeaveSleepMode()), "> 00" + asks("47") + answers("47")},
      {CALL(AutoSleepSet(30)), asks("4D 1E") + answers("4D")},
      {CALL(AutoSleepGet(&value)), asks("4E") + answers("4E 1E 77")},
  });
  EXPECT_EQ(value, 30);

  rig.bridge.writes_before_failure = 0;
  run({{CALL(QorLeaveSleepMode()), "", QOR_FT_STATUS_ERROR_5}});
}

TEST_F(Rf, FieldSpeedsAndSelection) {
  uint8_t out[3] = {};
  const auto check =
      static_cast<uint8_t>((0xF5 ^ settings::bad_select_mask) + settings::bad_select_addend);
  run({
      {CALL(ReaderRfReset()), asks("E5 00") + answers("E5")},
      {CALL(ReaderRfOn()), asks("E5 01") + answers("E5")},
      {CALL(ReaderRfOffM(handle)), asks("E5 02") + answers("E5")},
      {CALL(ReaderRfResetHnd(handle, 9)), asks("E5 09") + answers("E5")},
      {CALL(CheckUidChangeable()), asks("E4") + refuses("08"), QOR_NO_CARD},
      {CALL(SetSpeedPermanently(1, 2)), asks("4B 01 02") + answers("4B")},
      {CALL(GetSpeedParameters(&out[0], &out[1])), asks("4C") + answers("4C 03 04")},
      {CALL(QorSetBadSelectCardNrMax(0xF5)), asks("3F F5 " + hex(Data{check})) + answers("3F")},
      {CALL(QorGetBadSelectCardNrMax(&out[2])), asks("44") + answers("44", "05")},
  });
  EXPECT_EQ(hex(out), "03 04 05");
}

TEST_F(Rf, AnalogFieldsArePackedIntoRegisters) {
  const std::string done = answers("7D");
  run({
      {CALL(SetRfAnalogRegistersTypeA(8, 5, 0, 4, 9)), asks("7D 01", "49 85 88 20 88") + done},
      {CALL(SetRfAnalogRegistersTypeB(8, 5, 1, 4, 9)), asks("7D 02", "C9 85 F8 3F 06") + done},
      {CALL(SetRfAnalogRegistersISO14443_212(0x11, 9, 2, 8, 0x12)), asks("7D 03", "02 11") + done},
      {CALL(SetRfAnalogRegistersISO14443_424(15, 7, 1, 7, 15)), asks("7D 04", "FF F7") + done},
      {CALL(SetRfAnalogRegistersTypeATrans(1, 2, 1, 3, 4, 5, 0x16, 0xE7, 8, 0x19)),
       asks("7D 01", "B4 12 56 27 89") + done},
      {CALL(SetRfAnalogRegistersTypeBTrans(1, 2, 1, 3, 4, 5, 6, 0x27, 0xF8)),
       asks("7D 02", "B4 12 56 27 38") + done},
      {CALL(SetRfAnalogRegistersTypeADefault()), asks("7D 01 01") + done},
      {CALL(SetRfAnalogRegistersISO14443_424DefaultM(handle)), asks("7D 04 01") + done},
  });
}

TEST_F(Rf, AnalogRegistersAreTakenApart) {
  uint8_t r[5] = {}, a[10] = {}, b[9] = {};
  const auto get_type_a = [&] {
    return GetRfAnalogRegistersTypeATrans(a, a + 1, a + 2, a + 3, a + 4, a + 5, a + 6, a + 7, a + 8,
                                          a + 9);
  };
  run({
      {CALL(GetRfAnalogRegistersISO14443_212(r, r + 1, r + 2, r + 3, r + 4)),
       asks("7E 03") + answers("7E", "49 8D")},
      {CALL(get_type_a()), asks("7E 01") + answers("7E", "B4 12 56 E7 89")},
      {CALL(get_type_a()), asks("7E 01") + answers("7E", "00*4"), QOR_COMMUNICATION_ERROR},
      {CALL(GetRfAnalogRegistersTypeBTrans(b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7,
                                           b + 8)),
       asks("7E 02") + answers("7E", "B4 12 56 27 F8")},
  });
  EXPECT_EQ(hex(r), "08 05 00 04 09");
  EXPECT_EQ(hex(a), "01 02 01 03 04 05 06 27 08 09");
  EXPECT_EQ(hex(b), "01 02 01 03 04 05 06 27 38");
}

}  // namespace
}  // namespace qor::test
