#include <qor/card_events.h>
#include <qor/lowlevel/frame.h>
#include <qor/lowlevel/port.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Frames = ScriptTest;

TEST_F(Frames, Checksums) {
  Data intro = bytes("55 10 AA 00 00 00 00");
  EXPECT_EQ(GetChecksum_local(intro.data(), 7), 0xF6);
  EXPECT_FALSE(TestChecksum(intro.data(), 7));
  EXPECT_EQ(CalcChecksum(intro.data(), 7), 0xF6);
  EXPECT_TRUE(TestChecksum(intro.data(), 7));
  EXPECT_FALSE(TestChecksum(intro.data(), 0));
  EXPECT_EQ(GetChecksumFragment(0x55, &intro[1], 5), 0xEF);
}

TEST_F(Frames, EachKindOfIntroGetsItsVerdictInEachPlace) {
  const struct {
    const char* intro;
    QOR_STATUS first, final, patient;
  } cases[] = {
      {"DE 17 ED 05 00 00 ck", 0, 0, 0},
      {"DE 17 ED 05 00 00 00", 1, 1, 1},
      {"DE 18 ED 00 00 00 ck", 1, 1, 1},
      {"DE 17 EE 00 00 00 ck", 1, 1, 1},
      {"AC 17 CA 05 00 00 ck", 0, 1, 1},
      {"AC 94 CA 00 00 5A ck", 1, 0, 1},
      {"EC 06 CE 00 00 00 ck", 6, 6, 6},
      {"EC 06 00 00 00 00 ck", 1, 6, 6},
      {"00 06 CE 00 00 00 ck", 1, 6, 6},
      {"EC 00 CE 00 00 00 ck", 1, 1, 1},
      {"A1 17 85 00 00 00 ck  A1 17 85 00 00 00 ck  EC 0E CE 00 00 00 ck", 1, 0, 0x0E},
      {"DE 17 ED", 0x50, 0x50, 0x50},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.intro);
    const std::string answer = std::string{" < "} + row.intro;
    Data intro = bytes("55 17 AA 00 00 00 00");
    uint8_t length = 0;
    run({{CALL(InitialHandshaking(handle, intro.data(), &length)), asks("17") + answer,
          row.first}});
    EXPECT_EQ(length, row.first == QOR_OK ? 5 : 0);
    PortPurge(handle);
    run({{CALL(GetAndTestResponseIntro(handle, intro.data(), 0x17)), answer, row.final}});
    PortPurge(handle);
    run({{CALL(GetAndTestResponseIntroSam(handle, intro.data(), 0x17)), answer, row.patient}});
  }
}

TEST_F(Frames, ABlockIsCheckedAndAShortReadSaysWhatCame) {
  uint8_t block[4];
  uint32_t received = 0;
  run({
      {CALL(GetAndTestResponseData(handle, 3, block)), "< 01 02 0A"},
      {CALL(GetAndTestResponseData(handle, 3, block)), "< 01 02 0B", QOR_COMMUNICATION_ERROR},
      {CALL(PortRead1(handle, block, 4, &received)), "< 07", QOR_COMMUNICATION_BREAK},
  });
  EXPECT_EQ(hex(block), "07 00 00 00");
  EXPECT_EQ(received, 1U);
}

TEST_F(Frames, AReaderThatIsStillWorkingForEverIsGivenUp) {
  rig.bridge.on_idle = [&] {
    pause(900ms);
    rig.bridge.to_host = bytes("A1 17 85 00 00 00 ck");
  };
  uint8_t intro[7];
  EXPECT_EQ(GetAndTestResponseIntroSam(handle, intro, 0x17), QOR_TIMEOUT_ERR);
}

// Card texts may come before an intro, but they do not stretch the wait for it.
TEST_F(Frames, ACardTextThatTricklesOnIsGivenUpAtTheTimeOut) {
  size_t sent = 0;
  rig.bridge.on_idle = [&] {
    pause(300ms);
    rig.bridge.to_host = bytes(sent++ == 0 ? "21" : "'A'");
  };
  run({{CALL(SetAsyncCardIdSendConfig(5, 1, '!', '!', 1, 115200)), "> 55 3D AA 08 07 00 ck",
        QOR_COMMUNICATION_BREAK}});
  EXPECT_LE(sent, 5U);
}

}  // namespace
}  // namespace qor::test
