// The contact slot and the transparent mode.
#include <qor/qor.h>

#include "base/heap.hpp"
#include "link/tty.hpp"
#include "support/fixtures.hpp"
#include "support/server.hpp"

namespace qor::test {
namespace {

using ContactSlot = ScriptTest;

TEST_F(ContactSlot, OpensRoutesAndCloses) {
  // Each length goes in as the room in the buffer and comes out as the bytes received. Three bytes
  // give 3 and an empty reply gives 0, while five bytes for a room of four fail and leave both the
  // length and the earlier ATR alone.
  uint8_t atr[4] = {}, lengths[3] = {4, 4, 4};
  run({
      {CALL(open_ISO7816_interface(atr, &lengths[0])), asks("95 01") + answers("95", "3B 02 11")},
      {CALL(Open_ISO7816_Generic(atr, &lengths[1])), asks("95 04") + answers("95", "99*5"),
       QOR_NO_MEMORY_ERROR},
      {CALL(open_ISO7816_interfaceHnd(handle, atr, &lengths[2], 9)), asks("95 09") + answers("95")},
      {CALL(APDU_switch_to_ISO7816_interface()), asks("95 02") + answers("95")},
      {CALL(close_ISO7816_interface_APDU_ISO14443_4()), asks("96 01") + answers("96")},
      {CALL(close_ISO7816_interface_no_APDU()), asks("96 02") + answers("96")},
      {CALL(APDU_switch_to_ISO14443_4_interface()), asks("96 03") + answers("96")},
      {CALL(APDU_switch_off_from_ISO7816_interface()), asks("96 04") + answers("96")},
  });
  EXPECT_EQ(hex(atr), "3B 02 11 00");
  EXPECT_EQ(hex(lengths), "03 04 00");
}

using Transparent = ScriptTest;

TEST_F(Transparent, OneFramedExchange) {
  const Data data(249, 0xDD);
  uint8_t answer[254] = {}, length = 0;
  // Each flag has a bit of its own in the parameter byte, and a value such as 7 counts as one: the
  // first and third give 05, the second and fourth 0A. The time-out 0x0102 follows as 02 01 00 00,
  // then the size, the data and a zero byte.
  const auto send = [&](uint8_t even, uint8_t odd, uint8_t size) {
    return card_transceive(even, odd, even, odd, 0, 0x0102, data.data(), size, answer, &length);
  };
  run({
      {CALL(card_transceive(0, 0, 0, 0, 1, 0, nullptr, 0, answer, &length)),
       asks("63 10", "00*6") + answers("63")},
      {CALL(send(7, 0, 3)), asks("63 05", "02 01 00 00 03 DD*3 00") + answers("63", "0A 0B")},
      {CALL(send(0, 1, 248)),
       asks("63 0A", "02 01 00 00 F8 DD*248 00") + "< EC 73 CE 02 00 00 ck 99 ck",
       QOR_VALUE_BLOCK_ADDR_INVALID},
      {CALL(send(0, 0, 249)), "", QOR_PARAMETERS_ERROR},
  });
  // The last two steps fail, one on a reply with a byte of its own, 99, and the other before
  // anything is sent, as 249 is one byte over the limit. Neither touches this answer.
  EXPECT_EQ(hex(slice(answer, 0, length)), "0A 0B");
}

TEST_F(Transparent, TheReaderMayStillWorkBeforeItAnswers) {
  // An interim frame without data. The call must read past it, whether a success or a refusal
  // comes next.
  const std::string working = "< A1 63 85 00 00 00 ck";
  uint8_t answer[254] = {}, length = 0;
  run({
      {CALL(card_transceive(0, 0, 0, 0, 0, 0, nullptr, 0, answer, &length)),
       asks("63 00", "00*6") + working + answers("63", "0A 0B")},
      {CALL(card_transceive_mode_start(0, 0, 0, 50)),
       asks("63 02", "00*5") + working + refuses("08"), QOR_NO_CARD},
  });
  EXPECT_EQ(hex(slice(answer, 0, length)), "0A 0B");
}

TEST_F(Transparent, ShortAnswersAndAnUnconfirmedExit) {
  const uint8_t frame[2] = {0x30, 0x04};
  // Filled beforehand so that the tail shows: four bytes are asked for, two arrive, and the other
  // two are set to zero.
  Data answer(4, 0xEE);
  uint32_t received = 0;
  // In this mode bytes travel without a frame or checksum, so the way out is a plain text that is
  // answered with OK. A different word counts as a communication error, a reply cut short as a
  // break.
  const std::string exit = "> 'exit from transceive mode'";
  run({
      {CALL(pn512_transceive_mode_startHnd(handle, 0, 0, 1, 10'000, 50)),
       asks("63 08", "10 27 00 00 00") + answers("63")},
      {CALL(uart_transceive(frame, 2, answer.data(), 4, &received)), "> 30 04 < 11 22",
       QOR_COMMUNICATION_BREAK},
      {CALL(card_transceive_mode_stop()), exit + "< 'NO'", QOR_COMMUNICATION_ERROR},
      {CALL(card_transceive_mode_stop()), exit + "< 'O'", QOR_COMMUNICATION_BREAK},
  });
  EXPECT_EQ(received, 2U);
  EXPECT_EQ(hex(answer), "11 22 00 00");
}

TEST_F(Transparent, AFrameDropsWhatAnEarlierAnswerLeft) {
  const uint8_t frame[2] = {0x30, 0x04};
  uint8_t two[2] = {}, one[1] = {};
  uint32_t received = 0;
  // The first call reads two of five bytes, and the one without a frame picks up the third, 33.
  // The next frame discards 44 55 before it goes out, and the exit must likewise not take the
  // unread 88 for its reply.
  run({
      {CALL(pn512_transceive_mode_startHnd(handle, 0, 0, 1, 10'000, 50)),
       asks("63 08", "10 27 00 00 00") + answers("63")},
      {CALL(uart_transceive(frame, 2, two, 2, &received)), "> 30 04 < 11 22 33 44 55"},
      // Without a frame, the caller reads on.
      {CALL(uart_transceive(nullptr, 0, one, 1, &received)), ""},
      {CALL(uart_transceive(frame, 2, two, 2, &received)), "> 30 04 < 66 77 88"},
      {CALL(card_transceive_mode_stop()), "> 'exit from transceive mode' < 'OK'"},
  });
  EXPECT_EQ(hex(one), "33");
  EXPECT_EQ(hex(two), "66 77");
}

// A frame that waits for no answer can still be on the line when the next one goes: what is
// dropped before that is only what has come in.
TEST_F(Transparent, AFrameLeavesTheOneBeforeItOnItsWay) {
  // Holds the halt bytes in transit, which is why their own step sees nothing and 50 00 turns up
  // in the next one. Clearing the output along with the input would lose them.
  rig.bridge.slow_line = true;
  const uint8_t halt[2] = {0x50, 0x00}, frame[2] = {0x30, 0x04};
  uint8_t none[1] = {}, two[2] = {};
  uint32_t received = 0;
  run({
      {CALL(pn512_transceive_mode_startHnd(handle, 0, 0, 1, 10'000, 50)),
       asks("63 08", "10 27 00 00 00") + answers("63")},
      {CALL(uart_transceive(halt, 2, none, 0, &received)), ""},
      {CALL(uart_transceive(frame, 2, two, 2, &received)), "> 50 00 30 04 < 11 22"},
      {CALL(card_transceive_mode_stop()), "> 'exit from transceive mode' < 'OK'"},
  });
  EXPECT_EQ(hex(two), "11 22");
}

TEST(OnANetwork, TheTransparentModeReadsNoAnswer) {
  Firmware firmware;
  // The firmware does echo the raw frame, yet over TCP the host must report an error, clear the
  // answer and set the count from 9 to 0.
  firmware.on(0x63, [&](const Call& call) {
    firmware.answer(call);
    firmware.expect(2, [&](const Data& frame) { firmware.send(frame); });
  });
  const Server server{firmware, Server::Link::Tcp};
  ASSERT_EQ(ReaderOpenEx(0, server.port_name(), server.port_interface(), nullptr), QOR_OK);
  const uint8_t frame[2] = {0x1A, 0x00};
  uint8_t answer[2] = {0xEE, 0xEE};
  uint32_t received = 9;
  EXPECT_EQ(card_transceive_mode_start(1, 0, 10'000, 500), QOR_OK);
  EXPECT_EQ(uart_transceive(frame, 2, answer, 2, &received), QOR_COMMUNICATION_ERROR);
  EXPECT_EQ(hex(answer), "00 00");
  EXPECT_EQ(received, 0U);
  EXPECT_EQ(ReaderClose(), QOR_OK);
}

class OnATty : public ::testing::Test {
 protected:
  OnATty() {
    handle.comm.use = USE_SERIAL;
    // Differs from the time-outs checked later (5000, 1000 and 1500), so a call that sets none
    // would be noticed.
    handle.timeout_ms = 2000;
    adopt_descriptor(handle, handle.fd, tty::open(server.port_name(), 115'200));
  }
  ~OnATty() override {
    EXPECT_TRUE(Port{handle}.close());
    EXPECT_EQ(script.finish(), "");
  }

  Script script;
  Server server{script, Server::Link::Pty};
  QOR_HANDLE handle{};
};

TEST_F(OnATty, TheTransparentModeStartsAndEnds) {
  script.add(asks("63 06", "10 27 00 00 00") + answers("63") +
             "> 1A 00 < AF 11 > 'exit from transceive mode' < 'OK'");
  const uint8_t frame[2] = {0x1A, 0x00};
  uint8_t answer[2] = {};
  uint32_t received = 0;
  EXPECT_EQ(card_transceive_mode_startM(&handle, 1, 0, 10'000, 5000), QOR_OK);
  EXPECT_EQ(uart_transceiveM(&handle, frame, 2, answer, 2, &received), QOR_OK);
  EXPECT_EQ(card_transceive_mode_stopM(&handle), QOR_OK);
  EXPECT_EQ(hex(answer), "AF 11");
  // The time-out given at the start stays on the handle after the mode has ended.
  EXPECT_EQ(handle.timeout_ms, 5000U);
}

TEST_F(OnATty, EachApduFormLeavesItsTimeOut) {
  const std::string exchange = asks("94", "00 A4 04 00") + answers("94", "90 00");
  script.add(exchange + exchange);
  char* text = nullptr;
  EXPECT_EQ(APDUHexStrTransceiveM(&handle, "00A40400", &text), QOR_OK);
  EXPECT_EQ(handle.timeout_ms, 1000U);

  uint8_t* response = nullptr;
  uint32_t length = 0;
  // Both forms send the same four bytes, but the text form leaves 1000 ms on the handle and this
  // one 1500. The response lies on the heap, and the caller frees it.
  EXPECT_EQ(APDUPlainTransceiveToHeapM(&handle, bytes("00 A4 04 00").data(), 4, &response, &length),
            QOR_OK);
  EXPECT_EQ(handle.timeout_ms, 1500U);
  heap_free(response);
}

}  // namespace
}  // namespace qor::test
