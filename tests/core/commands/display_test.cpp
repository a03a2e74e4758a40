#include <qor/display.h>
#include <qor/lowlevel/bitmap.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

const std::string kClear = asks("A5 A8") + answers("A5");
const std::string kFailed = "< FE*6 07";

// The start of a plane's transfer, up to its final answer.
std::string plane(const std::string& slot, const std::string& block) {
  return " > 55 A6 AA 06 01 " + slot + " ck < AC A6 CA 06 01 00 ck > " + block + " ck ";
}

class Display : public ScriptTest {
 protected:
  // Each row is 11*4 22*4 33*4 44*4, so there is no 0 to end the search for a file name.
  static std::string planes(const std::string& slot, const std::string& header) {
    return plane(slot, "00 " + header + " 11*256") + answers("A6") +
           plane(slot, "01 " + header + " 22*256") + answers("A6") +
           plane(slot, "02 " + header + " 33*256") + answers("A6") +
           plane(slot, "03 " + header + " 44*256") + answers("A6");
  }

  const Data bitmap = copy(bytes("11111111222222223333333344444444*64"));
  const char* const source = reinterpret_cast<const char*>(bitmap.data());
};

TEST_F(Display, EachCommandFollowsAClear) {
  const std::string done = answers("A5"), longest(249, 'x');
  run({
      {CALL(Display_ClearImage(handle)), kClear},
      {CALL(Display_PrintText("Hi", 1, 2, 3, 4, 5)),
       kClear + asks("A5 A4", "0405010203 'Hi'") + done},
      {CALL(Display_PrintText(longest.c_str(), 0, 0, 0, 0, 0)),
       kClear + asks("A5 A4", "00*5 78*249") + done},
      {CALL(Display_PrintText((longest + "x").c_str(), 0, 0, 0, 0, 0)), "",
       QOR_DISPLAY_TEXT_COUNT_OVERFLOW},
      {CALL(Display_UserInterfaceSignal(2)), kClear + asks("A5 26 02") + done},
      {CALL(Display_ShowTime(12, 30)), kClear + asks("A5 32", "0C 1E") + done},
      {CALL(Display_EraseSection(1, 2, 3, 4)), kClear + asks("A5 A7", "01 02 03 04") + done},
      {CALL(Display_ShowBitmapFromGallery(3)), kClear + asks("A5 A5 03") + done},
      {CALL(Display_ShowLastUnsavedImage()), kClear + kClear + asks("A5 A5 10") + done},
  });
}

TEST_F(Display, CommandFailures) {
  const std::string command = kClear + asks("A5 32", "01 02");
  run({
      {CALL(Display_ShowTime(1, 2)), asks("A5 A8") + refuses("09"), QOR_COMMAND_NOT_SUPPORTED},
      {CALL(Display_ShowTime(1, 2)), kClear + "> 55 A5 AA 03 32 00 ck" + refuses("09"),
       QOR_DISPLAY_READ_ACK_ERROR},
      {CALL(Display_ShowTime(1, 2)), command + kFailed, QOR_DISPLAY_COMMAND_FAILED},
      {CALL(Display_ShowTime(1, 2)), command + refuses("0F"), QOR_PARAMETERS_ERROR},
      {CALL(Display_ShowTime(1, 2)), command + answers("A6"), QOR_COMMUNICATION_ERROR},
  });
}

TEST_F(Display, TransmitFillsInTheChecksums) {
  uint8_t intro[7] = {0x55, 0xA9, 0xAA, 3, 1, 2}, block[3] = {0x0A, 0x0B}, answer[7] = {};
  run({
      {CALL(Display_Transmit(intro, block, answer)), asks("A9 01 02", "0A 0B") + answers("A9 77")},
      {CALL(Display_Transmit(intro, block, nullptr)), asks("A9 01 02", "0A 0B") + kFailed,
       QOR_DISPLAY_COMMAND_FAILED},
  });
  EXPECT_EQ(copy(answer), bytes("DE A9 ED 00 77 00 ck"));
}

TEST_F(Display, ABitmapTravelsAsFourPlanes) {
  run({
      {CALL(Display_ShowBitmap(source, 0x01020304, 0x0506, 0x0708)),
       kClear + asks("A5 A3", "01 02 03 04") + answers("A5") + planes("10", "0506 0708")},
      {CALL(Display_SaveBitmapToGallery(source, 10)), kClear + planes("0A", "00*4")},
      {CALL(Display_SaveBitmapToGallery("missing.png", 11)), "", QOR_DISPLAY_INDEX_OVERFLOW},
      {CALL(Display_SaveSystemBitmap(source, 15)), kClear + planes("0F", "00*4")},
  });
}

TEST_F(Display, AFailureEndsTheTransfer) {
  const std::string intro = kClear + "> 55 A6 AA 06 01 02 ck";
  const std::string sent = kClear + plane("02", "00*5 11*256");
  run({
      {CALL(Display_SaveBitmapToGallery(source, 2)), sent + kFailed, QOR_DISPLAY_COMMAND_FAILED},
      {CALL(Display_SaveBitmapToGallery(source, 2)), intro, QOR_COMMUNICATION_BREAK},
      {CALL(Display_SaveSystemBitmap(source, 2)), intro, QOR_DISPLAY_READ_ACK_ERROR},
      {CALL(Display_SaveSystemBitmap(source, 2)), intro + refuses("09"), QOR_COMMAND_NOT_SUPPORTED},
      {CALL(Display_SaveSystemBitmap(source, 2)), sent + refuses("04"), QOR_WRITING_ERROR},
      {CALL(Display_ShowBitmap(source, 0, 0, 0)), kClear + asks("A5 A3", "00*4") + refuses("0F"),
       QOR_PARAMETERS_ERROR},
  });
  rig.bridge.writes_before_failure = 1;
  run({{CALL(Display_SaveSystemBitmap(source, 2)), kClear, QOR_DISPLAY_WRITE_CMD_ERROR}});
}

TEST_F(Display, OnlyThreeEndingsMakeAFileName) {
  for (const char* name : {"a.png", "dir.d/b.c.jpg", ".bmp"}) EXPECT_TRUE(isFilePath(name)) << name;
  for (const char* name : {"a.PNG", "a.jpeg", "a.png.txt", "png", ""}) {
    EXPECT_FALSE(isFilePath(name)) << name;
  }
  const Data unterminated = copy(bytes("41*1020 '.png'"));
  EXPECT_FALSE(isFilePath(reinterpret_cast<const char*>(unterminated.data())));
}

TEST_F(Display, Helpers) {
  Data image(8192, 0xEE);
  transferBitmapData(bitmap.data(), image.data());
  EXPECT_EQ(image, bytes("11*256 EE*1792 22*256 EE*1792 33*256 EE*1792 44*256 EE*1792"));

  uint8_t block[5] = {};
  unpackBytes(0x0F223344, block, block + 1, block + 2, block + 3);
  setBit(block, 0, 2);
  setBit(block, 6, 0);
  setBit(block, 200, 1);
  CalcChecksum_D(block, 4);
  EXPECT_EQ(hex(block), "8D 22 33 44 DF");
}

}  // namespace
}  // namespace qor::test
