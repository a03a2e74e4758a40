#include <thread>

#include <qor/card_events.h>
#include <qor/description.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using ReaderSettings = ScriptTest;

TEST_F(ReaderSettings, CardReportingCarriesAnInnerChecksum) {
  uint8_t got[7] = {};
  uint32_t baud = 0;
  const auto get = [&] {
    return GetAsyncCardIdSendConfigEx(&got[0], &got[1], &got[2], &got[3], &got[4], &got[5], &got[6],
                                      &baud);
  };
  run({
      {CALL(SetAsyncCardIdSendConfig(5, 1, '!', '!', 1, 115200)),
       "> 55 3D AA 08 07 00 ck < AC 3D CA 08 07 00 ck > 21 21 00 C2 01 00 CB 0F" + answers("3D")},
      {CALL(SetAsyncCardIdSendConfigEx(0, 0, 1, 2, 0, 0, 9, 0)),
       asks("3D 10", "01 02 00*4 1A") + answers("3D")},
      {CALL(get()), asks("3E") + answers("3E", "07 21 21 00 C2 01 00 CB")},
      {CALL(get()), asks("3E") + answers("3E", "07 21 21 00 C2 01 00"), QOR_COMMUNICATION_ERROR},
      {CALL(get()), asks("3E") + answers("3E", "0D 02 03 80 25 00 00 00"), QOR_CHKSUM_ERROR},
  });
  EXPECT_EQ(hex(got), "01 00 02 03 01 01 00");
  EXPECT_EQ(baud, 9600U);
}

TEST_F(ReaderSettings, CustomUi) {
  uint8_t ui[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  run({
      {CALL(SetCustomUiConfig(1, 2, &ui[2], &ui[5], 9)),
       asks("65 01 02", "03 04 05 06 07 08 09") + answers("65")},
      {CALL(GetCustomUiConfig(&ui[0], &ui[1], &ui[2], &ui[5], &ui[8])),
       asks("66") + answers("66", "11 12 13 14 15 16 17 18 19 ck")},
  });
  EXPECT_EQ(hex(ui), "11 12 13 14 15 16 17 18 19");
}

TEST_F(ReaderSettings, TheDescriptionTellsWhatFailed) {
  const std::string rule = "=====================================\n";
  const std::string title = "\n" + rule + "   Info about QorReader:\n" + rule + rule;
  const auto queries = [](const char* serial, const std::string& build, const std::string& type) {
    return asks("40") + answers("40", serial) + asks("2A 11 22") + answers("2A 02 01") +
           asks("29") + answers("29 05 00") + asks("2B") + build + asks("10") + type;
  };

  script.add(queries("'QR123456'", answers("2B 4D"), answers("10", "21 00 15 D1")));
  EXPECT_EQ(GetReaderDescription(), title + "Serial number: QR123456\n" + rule +
                                        "HW type= 2 | HW ver= 1\nFW version: 5.0.77\n" + rule +
                                        "ReaderType: D1150021 : Qor 21-15, USB, edition 1\n" +
                                        rule);

  script.add(queries("00 FF*7", refuses("09"), refuses("09")));
  EXPECT_EQ(GetReaderDescription(),
            title + "Serial number: 00:FF:FF:FF:FF:FF:FF:FF:\n" + rule +
                "HW type= 2 | HW ver= 1\nFW version: 5.0.???\n"
                "\tGetBuildNumberHnd(): [0x09 (9)] QOR_COMMAND_NOT_SUPPORTED\n" +
                rule);
}

TEST_F(ReaderSettings, TheDescriptionOutlivesTheThreadThatAskedForIt) {
  const auto described_on_a_thread = [&](const char* serial) {
    script.add(asks("40") + answers("40", serial) + asks("2A 11 22") + refuses("09") + asks("29") +
               refuses("09") + asks("10") + refuses("09"));
    const char* text = nullptr;
    std::thread{[&] { text = GetReaderDescription(); }}.join();
    return text;
  };
  const char* first = described_on_a_thread("'QR111111'");
  described_on_a_thread("'QR222222'");
  EXPECT_NE(std::string_view{first}.find("Serial number: QR111111\n"), std::string_view::npos)
      << first;
}

}  // namespace
}  // namespace qor::test
