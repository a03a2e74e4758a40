/*
 * Drives the block-level card calls against a scripted reader: a step pairs a call with the bytes
 * it must send, the reply it gets and the status it must return, if that is not success. The tests
 * go from plain commands to single blocks, chained responses and a printed version report. After
 * the steps they read the output variables, some filled with a marker beforehand, to see what a
 * failed call leaves there. The last test replaces the script with simulated firmware and a card
 * that splits its answer into blocks.
 */
#include "iso14443_4/blocks.hpp"

#include <qor/iso14443_4.h>

#include "support/cards/apdu_card.hpp"
#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Iso14443 = ScriptTest;

TEST_F(Iso14443, CommandsWithoutData) {
  const uint8_t configuration[3] = {1, 2, 3};
  run({
      {CALL(SetISO14443_4_Mode()), asks("93") + answers("93")},
      {CALL(SetISO14443_4_VXStorage()), asks("97") + refuses("08"), QOR_NO_CARD},
      {CALL(s_block_deselect(100)), asks("92 64") + answers("92")},
      {CALL(card_halt_enable()), asks("64") + answers("64")},
      {CALL(Qor_DESFIRE_Start()), asks("7F 05") + answers("7F", "11 22")},
      {CALL(Qor_APDU_StartM(handle)), asks("7F 05") + "< DE 7F ED 02 00 00 ck 11 00",
       QOR_COMMUNICATION_ERROR},
      {CALL(Qor_DESFIRE_StopHnd(handle)), asks("7F 02") + answers("7F")},
      {CALL(Qor_APDU_Stop()), asks("7F 02") + answers("7F")},
      {CALL(Qor_DESFIRE_SendICFG(handle, configuration)), "> 55 7F AA 01 03 02 ck" + answers("7F")},
      {CALL(test_desfire_ver()), asks("80") + "< AC 80 CA 00 00 00 ck" + answers("80", "04*7")},
  });
}

// The answer holds a length and the ATS, a length and the UID, then the SAK. It may stop after the
// ATS, which leaves the rest zero. A length above 25 or 10, or one that runs past the answer, such
// as 05 with four bytes, fails with zeroed outputs. A byte too many, the 99 in the fourth row,
// also fails, but with the fields filled in.
TEST_F(Iso14443, TheAtsAnswerIsTakenAsFarAsItGoes) {
  const struct {
    std::string answer;
    QOR_STATUS status;
    const char* outputs;  // ATS, its length, UID, its length, SAK
  } cases[] = {
      {answers("93", "19 A1*25 0A B2*10 20"), QOR_OK, "A1*25 19 B2*10 0A 20"},
      {answers("93", "02 A1*2"), QOR_OK, "A1*2 00*23 02 00*12"},
      {"< DE 93 ED 01 00 00 ck ck", QOR_OK, "00*38"},
      {answers("93", "00 04 B2*4 20 99"), QOR_BUFFER_OVERFLOW, "00*26 B2*4 00*6 04 20"},
      {answers("93", "1A A1*26"), QOR_MAX_SIZE_EXCEEDED, "00*38"},
      {answers("93", "00 0B B2*11"), QOR_MAX_SIZE_EXCEEDED, "00*38"},
      {answers("93", "05 A1*4"), QOR_COMMUNICATION_ERROR, "00*38"},
  };
  for (const auto& row : cases) {
    // The marker 0xEE shows that even a failed call writes all 38 bytes: ATS from 0, its length at
    // 25, UID from 26, its length at 36, SAK at 37.
    Data out(38, 0xEE);
    run({{CALL(SetISO14443_4_Mode_GetATS(&out[0], &out[25], &out[26], &out[36], &out[37])),
          asks("93 07") + row.answer, row.status}});
    EXPECT_EQ(out, bytes(row.outputs)) << row.answer;
  }
}

TEST_F(Iso14443, SingleBlocks) {
  const Data data(255, 0x11);
  uint8_t size = 0, answer[249] = {}, more = 0;
  uint32_t value = 0;
  const auto send = [&](uint8_t chaining, uint8_t length) {
    return i_block_trans_rcv_chain(chaining, 50, length, data.data(), &size, answer, &more, &value);
  };
  // A reply opens with a 32-bit value, low byte first, a flag for more blocks and the size of the
  // block: 01 02 00 00 01 F8 gives 0x0201, 1 and 248. The later steps fail, one because its reply
  // announces four bytes and brings three.
  run({
      {CALL(send(1, 254)), asks("90 0C 32", "11*254") + answers("90", "01 02 00 00 01 F8 12*248")},
      {CALL(send(0, 255)), "", QOR_PARAMETERS_ERROR},
      {CALL(send(0, 1)), asks("90 04 32", "11") + answers("90", "00*5 04 02 90 00"),
       QOR_COMMUNICATION_ERROR},
      {CALL(send(0, 1)), asks("90 04 32", "11") + answers("90", "00*5"), QOR_COMMUNICATION_ERROR},
      {CALL(send(0, 1)), asks("90 04 32", "11") + "< EC 73 CE 08 00 00 ck 00*5 01 02 ck",
       QOR_VALUE_BLOCK_ADDR_INVALID},
  });
  EXPECT_EQ(rig.bridge.to_host, Data{});
  // These results are still those of the first step, so the failed ones wrote to no output.
  EXPECT_EQ(copy(answer), bytes("12*248 00"));
  EXPECT_EQ((Data{size, more}), (Data{248, 1}));
  EXPECT_EQ(value, 0x0201U);

  run({{CALL(r_block_transceive(1, 50, &size, nullptr, &more, &value)),
        asks("91 01 32") + answers("91", "00*5 03 03 90 00")}});
  EXPECT_EQ((Data{size, more}), (Data{3, 0}));
  run({{CALL(send(0, 1)), asks("90 04 32", "11") + answers("90")}});
  EXPECT_EQ(size, 0);

  // The reader may say that it still works before the card's block comes.
  const std::string working = "< A1 90 85 00 00 00 ck";
  run({{CALL(send(0, 1)),
        asks("90 04 32", "11") + working + working + answers("90", "00*5 03 02 90 00")}});
  EXPECT_EQ(size, 3);
  EXPECT_EQ(slice(answer, 0, 3), bytes("02 90 00"));

  // With all bits set beforehand, the size reads 2 only if the call writes the whole size_t and
  // not just its low byte.
  size_t wide_size = SIZE_MAX;
  run({{CALL(Qor_i_block_transceive(0, 50, 1, data.data(), &wide_size, answer, &value)),
        asks("7F 04 32", "11") + answers("7F", "07 00 00 00 02 02 AF")}});
  EXPECT_EQ(wide_size, 2U);
  EXPECT_EQ(slice(answer, 0, 2), bytes("02 AF"));
  EXPECT_EQ(value, 7U);
}

TEST_F(Iso14443, AChainedResponseStaysWithinItsCapacity) {
  const std::string first = asks("90 04 64", "00 B0 01 02 01 DD 00"), next = asks("91 01 64");
  const std::string begun = first + answers("90", "00*4 01 04 12 11 22 33") + next;
  std::string endless = begun;
  // Each of these blocks promises more but holds nothing after its first byte, 12. After seventeen
  // in a row the call must give up instead of asking on.
  for (int i = 0; i < 16; ++i) endless += answers("91", "00*4 01 01 12") + next;
  endless += answers("91", "00*4 01 01 12");
  const struct {
    std::string steps;
    QOR_STATUS status;
    const char *stored, *word;
  } cases[] = {
      {begun + answers("91", "00*5 03 03 90 00"), QOR_OK, "11 22 33 90 00", "90 00"},
      {begun + answers("91", "00*5 02 03 44"), QOR_OK, "11 22 33 44", "00 00"},
      {begun + answers("91", "00*5 04 03 44 90 00"), QOR_MAX_SIZE_EXCEEDED, "11 22 33", "EE EE"},
      {first + answers("90", "00*5 07 02 11*4 90 00"), QOR_MAX_SIZE_EXCEEDED, "", "EE EE"},
      {endless, QOR_COMMUNICATION_ERROR, "11 22 33", "EE EE"},
      // An S(WTX) request or an R-block carries no part of the response.
      {first + answers("90", "00*5 02 F2 01"), QOR_COMMUNICATION_ERROR, "", "EE EE"},
      {begun + answers("91", "00*5 03 A2 90 00"), QOR_COMMUNICATION_ERROR, "11 22 33", "EE EE"},
  };
  const uint8_t data = 0xDD;
  for (const auto& row : cases) {
    // Data and status word share the five bytes: 11 22 33 and 90 00 just fit, while 44 90 00 would
    // make six, so that block is dropped whole. A last block with one byte gives the word 00 00,
    // and a failed call leaves the word alone.
    Data response(5), word(2, 0xEE);
    uint32_t length = 256;
    run({{CALL(Qor_APDU_Transceive(0, 0xB0, 1, 2, &data, 1, response.data(), 5, &length, 1,
                                   word.data())),
          row.steps, row.status}});
    EXPECT_EQ(hex(slice(response, 0, length)), row.stored);
    EXPECT_EQ(hex(word), row.word);
  }
}

TEST_F(Iso14443, TheDesfireVersionIsPrinted) {
  const std::string start = asks("7F 05") + answers("7F") + asks("7F 04 96", "60");
  const std::string next = asks("7F 04 14", "AF");
  testing::internal::CaptureStdout();
  run({
      {CALL(PiccDesfireGetVersion(handle)), start + answers("7F", "00*4 08 02 AF 04*6"),
       QOR_PARAMETERS_ERROR},
      {CALL(test_i_block()), start + answers("7F", "00*4 09 02 AF 04 01 02 12 00 1A 05") + next +
                                 answers("7F", "00*4 09 03 AF 04 01 02 02 01 1A 05") + next +
                                 answers("7F", "00*4 10 02 00 04112233445566 B1B2B3B4B5 21 19")},
  });
  // Week and year are read as binary, not as decimal digits: 21 19 prints as week 33 and year 25.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\nDESFIRE::************************\n"
            "\nDESFIRE::hardware:\n\t\tvendor_id= 04 | type= 01 | subtype= 02 ||\n"
            "\t\t version_major= 12 | version_minor= 00 ||\n\t\t storage_size= 1A | protocol= 05\n"
            "\nDESFIRE::software:\n\t\tvendor_id= 04 | type= 01 | subtype= 02 ||\n"
            "\t\t version_major= 02 | version_minor= 01 ||\n\t\t storage_size= 1A | protocol= 05\n"
            "\nDESFIRE::uid: 04:11:22:33:44:55:66:\nDESFIRE::batch_number: B1:B2:B3:B4:B5:"
            "\nDESFIRE::production_year= 25 | production_week= 33\n\n");
}

using BlockApdus = FirmwareTest;

TEST_F(BlockApdus, OurOwnCallersGetAStatusWordThatSpansTwoBlocks) {
  ScriptedApduCard card;
  // The eleven bytes of data and status word leave as five, five and one: 90 ends the second block
  // and 00 comes alone in the third.
  card.block_size = 5;
  card.add("00 B0 00 00 09", "11*9 90 00");
  firmware.present(card);
  Reader reader{*handle};
  {
    // The deselect is sent when this object goes, so the inner scope has to end before the count
    // is checked.
    const DeselectOnExit deselect{reader};
    const auto data = require_success(transceive_in_blocks(reader, {.ins = 0xB0, .ne = 9}));
    EXPECT_EQ(copy(data.value()), bytes("11*9"));
  }
  EXPECT_EQ(card.deselects, 1);
}

}  // namespace
}  // namespace qor::test
