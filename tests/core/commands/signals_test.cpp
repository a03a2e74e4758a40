#include <qor/lights.h>
#include <qor/signals.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Signals = ScriptTest;

TEST_F(Signals, Sound) {
  run({
      {CALL(ReaderUISignal(3, 4)), asks("26 03 04") + answers("26")},
      {CALL(ReaderSoundVolume(7)), asks("26 00 06", "46 00") + answers("26")},
      {CALL(ReaderSoundHnd(handle, 255)), asks("26 00 06", "F6 09") + answers("26")},
      {CALL(SetSpeakerFrequency(20)), asks("73 50 C3") + answers("73")},
      {CALL(SetSpeakerFrequency(20000)), asks("73 32 00") + answers("73")},
      {CALL(SetSpeakerFrequency(19)), asks("73 FF FF") + answers("73")},
      {CALL(SetSpeakerFrequency(20001)), asks("73 FF FF") + answers("73")},
      {CALL(PN7462_SetSpeakerFrequencyHnd(handle, 1000)), asks("73 F4 01") + answers("73")},
      {CALL(PN7462_SetSpeakerFrequencyHnd(handle, 0)), asks("73 FF FF") + answers("73")},
      // Below 8 Hz the period does not fit 16 bits, and is no tone rather than a wrong one.
      {CALL(PN7462_SetSpeakerFrequencyHnd(handle, 8)), asks("73 24 F4") + answers("73")},
      {CALL(PN7462_SetSpeakerFrequencyHnd(handle, 7)), asks("73 FF FF") + answers("73")},
      {CALL(PN7462_SetSpeakerFrequencyHnd(handle, 1)), asks("73 FF FF") + answers("73")},
  });
}

TEST_F(Signals, Switches) {
  run({
      {CALL(QorRedLightControl(1)), asks("71 01") + answers("71")},
      {CALL(QorRgbExtLightControl(0)), asks("71 00 E0") + answers("71")},
      {CALL(QorRgbExtLightControl(7)), asks("71 07 E5") + answers("71")},
      {CALL(GreenLedBlinkingTurnOn()), asks("6E 01") + answers("6E")},
      {CALL(GreenLedBlinkingTurnOff()), asks("6E 00") + answers("6E")},
      {CALL(RgbInternalTurnOn()), asks("6E 02 01") + answers("6E")},
      {CALL(RgbInternalOffHnd(handle)), asks("6E 02 02") + answers("6E")},
  });
}

TEST_F(Signals, Colours) {
  const auto light = [](const std::string& mode, const char* block) {
    return asks("71 " + mode, block) + answers("71");
  };
  run({
      {CALL(QorRgbLightControl(1, 2, 3, 4, 1)), light("01 C5", "01 02 03 04")},
      {CALL(QorRgbLightControl(1, 2, 3, 4, 0)), light("00 00", "01 02 03 04")},
      {CALL(RgbControl(1, 2, 3)), light("02 C5", "01 02 03 32")},
      {CALL(RgbIdleSet(1, 2, 3)), light("05 C5", "01 02 03 14")},
      {CALL(RgbIdleDefault()), light("06 C5", "00*4")},
      {CALL(QorRgbLightControlSleep(1, 2, 3, 4, 5, 2000, 9)), light("03 C5", "0102030405 D007")},
      {CALL(QorRgbLightControlSleep(1, 2, 3, 4, 5, 6, 0)), light("00 00", "0102030405 0600")},
      {CALL(QorRgbLightControlSleepHnd(handle, 1, 2, 3, 4, 5, 6, 9)),
       light("09 C5", "0102030405 0600")},
      {CALL(QorRgbLightControlSleep(1, 2, 3, 4, 5, 2001, 1)), "", QOR_PARAMETERS_ERROR},
      {CALL(QorRgbLightControlRfPeriod(1, 2, 3, 4, 0x9988, 2000, 7, 9)),
       light("04 C5", "01020304 8899 D007 07")},
      {CALL(QorRgbLightControlRfHnd(handle, 1, 2, 3, 4, 5, 6, 7, 9)),
       light("09 C5", "01020304 0500 0600 07")},
      {CALL(QorRgbLightControlRfPeriod(1, 2, 3, 4, 5, 2001, 7, 1)), "", QOR_PARAMETERS_ERROR},
  });
}

TEST_F(Signals, DataAndIntensity) {
  const Data data(255, 0x5A);
  uint8_t intensity = 0;
  run({
      {CALL(SetDisplayData(data.data(), 254)), asks("72 FE 00", "5A*254") + answers("72")},
      {CALL(SetDisplayData(data.data(), 255)), "", QOR_PARAMETERS_ERROR},
      {CALL(SetRgbData(data.data(), 3, 9)), asks("72 03 09", "5A*3") + answers("72")},
      {CALL(SetDisplayIntensity(40)), asks("74 28") + answers("74")},
      {CALL(SetRgbIntensity(40)), asks("74 28") + refuses("0F"), QOR_PARAMETERS_ERROR},
      {CALL(GetDisplayIntensity(&intensity)), asks("75") + answers("75", "28")},
      {CALL(GetRgbIntensity(&intensity)), asks("75") + "< AC 75 CA 02 00 00 ck 01 ck",
       QOR_COMMUNICATION_ERROR},
  });
  EXPECT_EQ(intensity, 40);
}

}  // namespace
}  // namespace qor::test
