#include <qor/lowlevel/boot_frame.h>
#include <qor/relay.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Relay = ScriptTest;
using BootFrame = ScriptTest;

TEST_F(Relay, Commands) {
  uint8_t out[4] = {};
  run({
      {CALL(QorTmbLockOn(0x1234)), asks("60 34 12") + answers("60")},
      {CALL(QorTmbRelayState(1)), asks("61 01") + answers("61")},
      {CALL(QorOutControl(1, 2, 3, 4, 5)), asks("61 00 01", "01020304 00 05 00") + answers("61")},
      {CALL(QorTmbGetIoState(&out[0], &out[1], &out[2])), asks("62") + answers("62", "0A 0B 0C")},
      {CALL(QorTmbGetIoState(&out[0], &out[1], &out[2])), asks("62") + answers("62", "01 02"),
       QOR_COMMUNICATION_ERROR},
      {CALL(QorGetInputState(7, &out[3])), asks("62 01 07") + answers("62", "0D")},
  });
  EXPECT_EQ(hex(out), "0A 0B 0C 0D");
}

TEST_F(BootFrame, EachNibbleBecomesItsCode) {
  const struct {
    const char* data;
    uint8_t type;
    const char* frame;
  } cases[] = {
      {"0123456789ABCDEF", 2, "81 77 0087 991E AA2D 33B4 4BCC D255 E166 78FF E1B4 BD DB"},
      {"FF*8", 0, "81 77 FF*18 BD DB"},
      {"00*8", 1, "81 7E 00*16 00 B4 BD DB"},
  };
  for (const auto& row : cases) {
    std::ranges::copy(bytes(row.data), OutputData);
    CodeFrame(row.type);
    EXPECT_EQ(copy(OutputFrame), bytes(row.frame));
  }
}

TEST_F(BootFrame, TheEchoMayDifferInItsTypeOnly) {
  std::ranges::copy(bytes("FF FF FF 00*5"), OutputData);
  const std::string rest = " 00 87 00 99 00*12 00 D2 BD ";
  const auto echoed = [&](const std::string& echo) {
    script.add("> 81 77" + rest + "DB < " + echo);
    return TMB_SendCommand(1, 0, 2);
  };
  EXPECT_TRUE(echoed("81 7E" + rest + "DB"));
  rig.bridge.writes_before_failure = 0;  // the write is tried again
  EXPECT_TRUE(echoed("81 77" + rest + "DB"));
  EXPECT_FALSE(echoed("81 77" + rest));
  EXPECT_FALSE(echoed("81 77" + rest + "DA"));
  EXPECT_EQ(FrameS[21], 0xDB);
  EXPECT_EQ(FrameR[21], 0xDA);
}

}  // namespace
}  // namespace qor::test
