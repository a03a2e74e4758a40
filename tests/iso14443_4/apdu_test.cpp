#include <qor/apdu.h>

#include "base/heap.hpp"
#include "iso14443_4/apdu_channel.hpp"
#include "support/cards/apdu_card.hpp"
#include "support/fixtures.hpp"

namespace qor::test {
namespace {

class ApduWire : public ScriptTest {
 protected:
  QOR_STATUS exchange(std::string_view words) {
    const Data command = bytes(words);
    return APDUPlainTransceive(command.data(), static_cast<uint32_t>(command.size()),
                               response.data(), &length);
  }

  const std::string header = asks("94", "11*4");
  Data response = Data(QOR_MAX_RESPONSE_APDU);
  uint32_t length = 0;
};

TEST_F(ApduWire, PiecesGoOutAndBlocksComeBack) {
  const std::string working = "< A1 94 85 00 00 00 ck";
  run({
      {CALL(exchange("11*256")),
       "> 55 94 AA 01 01 00 ck < AC 94 CA 01 01 00 ck > 11*256 ck" + answers("94", "90 00")},
      {CALL(exchange("11*256 22*44")),
       "> 55 94 AA 01 01 5A ck < AC 94 CA 01 01 5A ck > 11*256 ck" + working +
           "< AC 94 CA 00 00 5A ck > 55 94 AA 2D 00 00 ck 22*44 ck" + working + working +
           answers("94 00 5A", "33*254") + answers("94", "44 90 00")},
  });
  EXPECT_EQ(slice(response, 0, length), bytes("33*254 44 90 00"));
}

TEST_F(ApduWire, AFailureDeliversNothing) {
  const std::string first = answers("94 00 5A", "33*8");
  run({
      {CALL(exchange("11*3")), "", QOR_PARAMETERS_ERROR},
      {CALL(exchange("11*65545")), "", QOR_MAX_SIZE_EXCEEDED},
      {CALL(exchange("11*4")), header + refuses("08"), QOR_NO_CARD},
      {CALL(exchange("11*4")), header + answers("94"), QOR_APDU_TRANSCEIVE_ERROR},
      {CALL(exchange("11*4")), header + first + answers("94"), QOR_APDU_TRANSCEIVE_ERROR},
      {CALL(exchange("11*4")), header + first + refuses("08"), QOR_NO_CARD},
      {CALL(exchange("11*4")), header + first + "< DE 94 ED 03 00 00 ck 90 00 00",
       QOR_COMMUNICATION_ERROR},
  });
  EXPECT_EQ(length, 0U);
  EXPECT_EQ(response[0], 0);
}

TEST_F(ApduWire, OnlyTheRightIntroCarriesTheNextStep) {
  const std::string piece = "> 55 94 AA 01 01 5A ck < AC 94 CA 01 01 5A ck > 11*256 ck";
  const std::string chained = "< AC 94 CA 03 00 5A ck 90 00 ck";
  run({
      // An answer before the command is whole: the rest must not go out as a command of its own.
      {CALL(exchange("11*256 22*44")), piece + answers("94", "90 00"), QOR_COMMUNICATION_ERROR},
      // The acknowledge that asks for more of the command is no response.
      {CALL(exchange("11*4")), header + chained + answers("94", "90 00"), QOR_COMMUNICATION_ERROR},
      {CALL(exchange("11*4")), header + answers("94 00 5A", "33*8") + chained,
       QOR_COMMUNICATION_ERROR},
      {CALL(exchange("11*4")),
       header + answers("94 00 5A", "33*8") + "< A1 94 85 03 00 00 ck 90 00 ck",
       QOR_APDU_TRANSCEIVE_ERROR},
  });
  EXPECT_EQ(length, 0U);
}

TEST_F(ApduWire, EndlessEmptyBlocksEndInAStatus) {
  std::string blocks;
  for (int i = 0; i < 9000; ++i) blocks += " DE 94 ED 01 00 5A ck ck";
  run({{CALL(exchange("11*4")), header + "<" + blocks, QOR_MAX_SIZE_EXCEEDED}});
}

TEST_F(ApduWire, AWorkingReaderIsWaitedForButNotForEver) {
  rig.bridge.on_idle = [&] {
    pause(1s);
    script.send(bytes("A1 94 85 00 00 00 ck"));
  };
  const Duration start = now();
  run({{CALL(exchange("11*4")), header, QOR_TIMEOUT_ERR}});
  EXPECT_GE(now() - start, 5min);
}

class Apdus : public FirmwareTest {
 protected:
  Apdus() { firmware.present(card); }
  void TearDown() override { EXPECT_EQ(card.finish(), ""); }

  ScriptedApduCard card;
  Reader reader{*handle};
  uint8_t word[2] = {};
};

TEST_F(Apdus, EverySizeMakesTheRoundTrip) {
  for (const size_t size : {4U, 255U, 256U, 257U, 512U, 513U, 65'544U}) {
    const Data command = counting(size), answer = counting(std::min<size_t>(size, 65'538), 9);
    card.add(command, answer);
    uint8_t* response = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(
        APDUPlainTransceiveToHeap(command.data(), static_cast<uint32_t>(size), &response, &length),
        QOR_OK);
    EXPECT_EQ(Data(response, response + length), answer) << size;
    heap_free(response);
  }
}

TEST_F(Apdus, NoResponseIsLongerThanTheStandardAllows) {
  const Data command = bytes("00 B0 00 00");
  card.add(command, Data(65'539));
  uint8_t* response = word;
  uint32_t length = 7;
  EXPECT_EQ(APDUPlainTransceiveToHeap(command.data(), 4, &response, &length),
            QOR_MAX_SIZE_EXCEEDED);
  EXPECT_EQ(response, nullptr);
  EXPECT_EQ(length, 0U);
}

TEST_F(Apdus, FieldsAreEncodedByTheirCase) {
  const struct {
    bool extended;
    uint32_t nc;
    uint8_t send_le;
    uint32_t ne;
    const char* body;  // null: refused
  } cases[] = {
      {false, 0, 0, 300, ""},         {false, 0, 1, 0, ""},
      {false, 0, 1, 255, "FF"},       {false, 0, 1, 256, "00"},
      {false, 0, 1, 257, "00 01 01"}, {false, 0, 1, 32'767, "00 7F FF"},
      {false, 0, 0, 32'768, nullptr}, {false, 3, 0, 256, "03 DD*3"},
      {false, 3, 1, 0, "03 DD*3 00"}, {false, 255, 1, 16, "FF DD*255 10"},
      {false, 256, 0, 0, nullptr},    {false, 3, 0, 257, nullptr},
      {true, 0, 1, 16, "00 00 10"},   {true, 0, 1, 0, "00 00 00"},
      {true, 0, 0, 16, ""},           {true, 1, 1, 16, nullptr},
  };
  const Data data(256, 0xDD);
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    if (row.body) card.add(bytes("80 CA 01 02") + bytes(row.body), sw(0x6A82));
    Data response(row.ne);
    uint32_t ne = row.ne;
    const auto call = row.extended ? APDUTransceiveForceExtendedHnd : APDUTransceiveHnd;
    EXPECT_EQ(call(handle, 0x80, 0xCA, 1, 2, row.nc ? data.data() : nullptr, row.nc,
                   response.data(), &ne, row.send_le, word),
              row.body ? QOR_OK : QOR_PARAMETERS_ERROR);
    EXPECT_EQ(card.finish(), "");
  }
  uint32_t ne = 0;
  EXPECT_EQ(APDUTransceive(0, 0, 0, 0, data.data(), 0, nullptr, &ne, 0, word),
            QOR_PARAMETERS_ERROR);
  EXPECT_EQ(APDUTransceive(0, 0, 0, 0, nullptr, 1, nullptr, &ne, 0, word), QOR_PARAMETERS_ERROR);
}

TEST_F(Apdus, DataAndStatusWordComeApart) {
  const struct {
    const char* answer;
    QOR_STATUS status;
    uint32_t ne;
    const char *data, *word;
  } cases[] = {
      {"11 22 33 44 62 82", QOR_OK, 4, "11 22 33 44", "62 82"},
      {"90 00", QOR_OK, 0, "00*4", "90 00"},
      {"11*5 90 00", QOR_BUFFER_SIZE_EXCEEDED, 5, "00*4", "90 00"},
      {"90", QOR_READING_ERROR, 0, "00*4", "00 00"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.answer);
    card.add("00 B0 00 00 04", row.answer);
    Data data(4);
    uint32_t ne = 4;
    EXPECT_EQ(APDUTransceive(0, 0xB0, 0, 0, nullptr, 0, data.data(), &ne, 1, word), row.status);
    EXPECT_EQ(ne, row.ne);
    EXPECT_EQ(data, bytes(row.data));
    EXPECT_EQ(hex(word), row.word);
  }
}

TEST_F(Apdus, OurOwnCallersGetNoMoreThanTheyAskFor) {
  const Apdu read{.ins = 0xB0, .ne = 2};
  for (const char* answer : {"11 22 90 00", "11 22 33 90 00", "11 63 C2"}) {
    card.add("00 B0 00 00 02", answer);
  }
  EXPECT_EQ(hex(require_success(transceive(reader, read)).value()), "11 22");
  EXPECT_EQ(code_of(require_success(transceive(reader, read))), QOR_BUFFER_SIZE_EXCEEDED);
  EXPECT_EQ(code_of(require_success(transceive(reader, read))), 0xA63C2U);
}

TEST_F(Apdus, HexTextIsBoundedBothWays) {
  char* text = nullptr;
  card.add("00 A4 04 00 00", "AB*4095");
  EXPECT_EQ(APDUHexStrTransceive("00A4040000", &text), QOR_OK);
  EXPECT_EQ(strlen(szRApdu), 8190U);

  card.add("CC*512", "6A 82");
  EXPECT_EQ(APDUHexStrTransceive(std::string(1024, 'c').c_str(), &text), QOR_OK);
  card.add("00 A4 04 00", "AB*4096");
  EXPECT_EQ(APDUHexStrTransceive("00 a4 04 00", &text), QOR_MAX_SIZE_EXCEEDED);
  EXPECT_EQ(APDUHexStrTransceive(std::string(1025, 'c').c_str(), &text), QOR_MAX_SIZE_EXCEEDED);
  EXPECT_EQ(APDUHexStrTransceive("00A404", &text), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(text, szRApdu);
  EXPECT_STREQ(szRApdu, "6A82");
}

}  // namespace
}  // namespace qor::test
