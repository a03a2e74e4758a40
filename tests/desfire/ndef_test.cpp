#include <gmock/gmock.h>

#include <qor/lowlevel/desfire_dump.h>

#include "base/settings.hpp"
#include "fixture.hpp"
#include "support/cards/firmware_desfire.hpp"

namespace qor::test {
namespace {

class DesfireNdef : public FirmwareTest {
 protected:
  DesfireNdef() { firmware.present(card); }

  Data& file(uint8_t number) { return card.applications.at(1).files.at(number).contents; }

  std::string payload() {
    std::vector<char> text(QOR_DESFIRE_NDEF_TEXT_SIZE, '?');
    const QOR_STATUS status = Qor_int_DesfireReadNDEFPayloadHnd(handle, text.data());
    return status == QOR_OK ? text.data() : "status " + std::to_string(status);
  }

  FirmwareDesfire card;
};

TEST_F(DesfireNdef, PreparesANewCardAndAUsedOne) {
  Rig::drop_default_reader();
  card.memory = 7016;
  ASSERT_EQ(Qor_int_DesfireNDEFFormatHnd(handle, 0), QOR_OK);
  EXPECT_EQ(file(1), bytes("000F 20 003A 0034 04 06 E104 1B38 00 00 00"));
  EXPECT_EQ(file(2).size(), 6968U);

  firmware.calls.clear();
  ASSERT_EQ(Qor_int_DesfireNDEFFormatHnd(handle, 300), QOR_OK);
  const std::string key = "00 00 " + hex(settings::desfire_ndef_key) + " 01 00 00 ";
  std::vector<Data> creations;
  for (const Call& call : firmware.calls) {
    if (call.code == 0x84 || call.code == 0x85) creations.push_back(Data{call.par0} + call.block);
  }
  EXPECT_THAT(creations,
              testing::ElementsAre(bytes("C0 " + key + "01 0F 01 10 E1 07 D2760000850101"),
                                   bytes("80 " + key + "01 00 E0 10 00 00 00 01 40 03 E1"),
                                   bytes("80 " + key + "02 00 E0 2C 01 00 00 01 40 04 E1")));
}

TEST_F(DesfireNdef, EveryFailureHasTheStatusOfItsFunction) {
  EXPECT_EQ(Qor_int_DesfireWriteNDEFPayload("no application"), QOR_WRITING_ERROR);
  EXPECT_EQ(Qor_int_DesfireNDEFFormat(9000), QOR_NDEF_CARD_FORMAT_ERROR);
  card.memory = 16 + 32;
  EXPECT_EQ(Qor_int_DesfireNDEFFormat(0), QOR_NDEF_CARD_FORMAT_ERROR);

  card.applications.at(0).key[0] ^= 1;
  EXPECT_EQ(Qor_int_DesfireNDEFFormat(8), QOR_NDEF_CARD_FORMAT_ERROR);
  EXPECT_EQ(firmware.calls.back().code, 0x8C);

  firmware.remove_card();
  EXPECT_EQ(Qor_int_DesfireWriteNDEFMessage(Data(2).data(), 2), QOR_WRITING_ERROR);
}

TEST_F(DesfireNdef, ATextComesBackInEitherRecordForm) {
  card.memory = 16'384;
  ASSERT_EQ(Qor_int_DesfireNDEFFormat(0), QOR_OK);
  const std::pair<size_t, std::string> cases[] = {
      {0, "0005 D1 01 01 55 00"},
      {254, "0103 D1 01 FF 55 00"},
      {255, "0107 C1 01 00000100 55 00"},
      {9990, "270E C1 01 00002707 55 00"},
  };
  for (const auto& [size, head] : cases) {
    const std::string text(size, 'u');
    ASSERT_EQ(Qor_int_DesfireWriteNDEFPayload(text.c_str()), QOR_OK);
    const Data wanted = bytes(head) + Data(size, 'u');
    EXPECT_EQ(slice(file(2), 0, wanted.size()), wanted);
    EXPECT_EQ(payload(), text);
  }
  EXPECT_EQ(Qor_int_DesfireWriteNDEFPayload(std::string(9991, 'u').c_str()), QOR_MAX_SIZE_EXCEEDED);
}

TEST_F(DesfireNdef, APayloadIsTakenFromWithinTheMessageAndTheBuffer) {
  card.memory = 16'384;
  ASSERT_EQ(Qor_int_DesfireNDEFFormat(0), QOR_OK);
  const std::pair<std::string, std::string> cases[] = {
      {"000E 9A 03 03 01 'a/b' 'i' 'x' 00 'y' 50 00 00", "xy"},
      {"0009 C1 01 FFFFFFFF 55 'ab' 'stale'", "ab"},
      {"0002 D1 01", "status 129"},
      {"2717 C1 01 00002710 55 75*10000", std::string(10'000, 'u')},
      {"2718 C1 01 00002711 55 75*10001", "status 5"},
  };
  for (const auto& [words, text] : cases) {
    const Data contents = bytes(words);
    const auto size = static_cast<uint16_t>(contents.size());
    ASSERT_EQ(Qor_int_DesfireWriteNDEFMessage(contents.data(), size), QOR_OK);
    EXPECT_EQ(payload(), text) << words;
  }
}

TEST_F(DesfireNdef, ARefusedApduIsNoMessage) {
  const std::string commands[] = {"00 A4 04 0C 07 D2760000850101 00", "00 A4 02 0C 02 E104 00",
                                  "00 B0 00 00 02", "00 B0 00 02 00 0003"};
  const std::pair<std::vector<std::string>, QOR_STATUS> cases[] = {
      {{"6A82"}, QOR_APDU_TRANSCEIVE_ERROR},
      {{"9000", "6A82"}, QOR_APDU_TRANSCEIVE_ERROR},
      {{"9000", "9000", "6982"}, QOR_APDU_TRANSCEIVE_ERROR},
      {{"9000", "9000", "03 9000"}, QOR_APDU_TRANSCEIVE_ERROR},
      {{"9000", "9000", "0000 9000"}, QOR_APDU_TRANSCEIVE_ERROR},
      {{"9000", "9000", "0003 9000", "6982"}, QOR_APDU_TRANSCEIVE_ERROR},
      {{"9000", "9000", "0003 9000", "D0000000 9000"}, QOR_MAX_SIZE_EXCEEDED},
      {{"6F00 9000", "9000", "0003 9000", "D00000 9000"}, QOR_OK},
  };
  ScriptedApduCard scripted;
  firmware.present(scripted);
  for (const auto& [responses, status] : cases) {
    SCOPED_TRACE(responses.back());
    for (size_t i = 0; i < responses.size(); ++i) scripted.add(commands[i], responses[i]);
    Data message(QOR_DESFIRE_MAX_NDEF_MESSAGE, 0xEE);
    uint32_t length = 7;
    EXPECT_EQ(Qor_int_DesfireReadNDEFMessage(message.data(), &length), status);
    EXPECT_EQ(slice(message, 0, length + 1), bytes(status == QOR_OK ? "D0 00 00 EE" : "EE"));
    EXPECT_EQ(scripted.finish(), "");
  }
}

TEST(DesfireDump, PrintsOneLine) {
  testing::internal::CaptureStdout();
  buffer_to_hex_string(bytes("0A FF").data(), 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "0A FF \n");
}

}  // namespace
}  // namespace qor::test
