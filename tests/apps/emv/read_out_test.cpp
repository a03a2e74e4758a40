#include <qor/emv.h>
#include <qor/lowlevel/emv_parser.h>

#include "apps/emv/tlv.hpp"
#include "support/apdu_fixture.hpp"

namespace qor::test {
namespace {

constexpr char kName[] = "2PAY.SYS.DDF01";
constexpr char kSelectName[] = "00 A4 04 00 0E '2PAY.SYS.DDF01' 00";
constexpr char kSelectAid[] = "00 A4 04 00 03 A00001 00";
constexpr char kNoOptions[] = "80 A8 00 00 02 8300 00";
constexpr char kPanRecord[] = "70 0A 5A 08 4111111111111111 9000";
constexpr char kNewest[] = "00 B2 01 5C 00";

std::string fci(const std::string& contents) { return tlv("6F", tlv("A5", contents)) + "9000"; }

class EmvReadOut : public ApduTest {
 protected:
  QOR_STATUS pan() { return EMV_GetPAN(kName, text); }
  QOR_STATUS transaction() { return EMV_GetLastTransaction(kName, text); }

  // The card lists two applications, and answers the selection of the first with this.
  static Dialogue selected(const std::string& application, const Dialogue& then = {}) {
    Dialogue dialogue = {
        {kSelectName, fci(tlv("BF0C", tlv("61", "4F 03 A00001") + tlv("61", "4F 03 A00002")))},
        {kSelectAid, application}};
    dialogue.insert(dialogue.end(), then.begin(), then.end());
    return dialogue;
  }

  static Dialogue with_log(const std::string& count, const std::string& format, Dialogue records) {
    records.insert(records.begin(), {"80 CA 9F 4F 00", tlv("9F4F", format) + "9000"});
    return selected(fci(tlv("BF0C", "9F4D 02 0B " + count)), records);
  }

  char text[QOR_EMV_TRANSACTION_SIZE] = {};
};

TEST_F(EmvReadOut, PanAfterOptionsInFormat2) {
  run({{CALL(pan()), selected(fci(tlv("9F38", "9F6604 5F2A02")),
                              {{"80 A8 00 00 08 8306 28000000 0941 00",
                                tlv("77", "82 02 1980 94 04 10FEFF00") + "9000"},
                               {"00 B2 FE 14 00", "6A83"},
                               {"00 B2 FF 14 00", kPanRecord}})}});
  EXPECT_STREQ(text, "4111111111111111");
}

TEST_F(EmvReadOut, PanThroughADirectoryAndOptionsInFormat1) {
  run({{CALL(pan()),
        {{kSelectName, fci("88 01 01")},
         {"00 B2 01 0C 00", "70 00 9000"},
         {"00 B2 02 0C 00", tlv("70", tlv("61", "4F 03 A00001")) + "9000"},
         {"00 B2 03 0C 00", "6A83"},
         {kSelectAid, fci("50 01 'A'")},
         {kNoOptions, "80 0A 1980 08010100 10010200 9000"},
         {"00 B2 01 0C 00", "70 05 5A 9000"},
         {"00 B2 01 14 00", "70 0C 5A 0A 1234567890123456789F 9000"},
         {"00 B2 02 14 00", kPanRecord}}}});
  EXPECT_STREQ(text, "1234567890123456789f");
}

TEST_F(EmvReadOut, PanFailures) {
  const auto options = [](const std::string& answer) {
    return selected(fci(""), {{kNoOptions, answer}});
  };
  run({
      {CALL(EMV_GetPAN("", text)), {}, QOR_PARAMETERS_ERROR},
      {CALL(pan()), {{kSelectName, "6A82"}}, QOR_APDU_TRANSCEIVE_ERROR},
      {CALL(pan()), {{kSelectName, "9000"}}, EMV_ERR_WRONG_INPUT_DATA},
      {CALL(pan()), {{kSelectName, "00*258 9000"}}, QOR_BUFFER_SIZE_EXCEEDED},
      {CALL(pan()), {{kSelectName, fci("")}}, EMV_ERR_AFL_NOT_FOUND},
      {CALL(pan()), selected("6A82"), EMV_ERR_AFL_NOT_FOUND},
      {CALL(pan()), selected(fci("9F38 03 9A81FE")), EMV_ERR_AFL_NOT_FOUND},
      {CALL(pan()), options("6985"), EMV_ERR_AFL_NOT_FOUND},
      {CALL(pan()), options("77 0D 5A 0B 11*11 9000"), EMV_ERR_TAG_WRONG_SIZE},
      {CALL(pan()), options("77 02 5A 00 9000"), EMV_ERR_TAG_WRONG_SIZE},
  });
  EXPECT_STREQ(text, "");

  run({{"no locator, but the number itself", [&] { return pan(); },
        options("77 03 5A 01 42 9000")}});
  EXPECT_STREQ(text, "42");
}

TEST_F(EmvReadOut, AnEndlessDirectoryEnds) {
  card.add(kSelectName, fci("88 01 01"));
  for (int number = 1; number <= 255; ++number) {
    card.add(Data{0x00, 0xB2, static_cast<uint8_t>(number), 0x0C, 0x00}, bytes("70 00 9000"));
  }
  EXPECT_EQ(pan(), EMV_ERR_AFL_NOT_FOUND);
}

TEST_F(EmvReadOut, ReadRecord) {
  Data record(256), word(2);
  uint32_t length = 0;
  const auto read = [&] { return emvReadRecord(record.data(), &length, 11, 1, word.data()); };
  const auto outputs = [&] { return slice(record, 0, length) + word; };

  run({{CALL(read()), {{kNewest, "6C1C"}, {"00 B2 01 5C 1C", "07*28 9000"}}}});
  EXPECT_EQ(outputs(), bytes("07*28 9000"));
  run({{CALL(read()), {{kNewest, "6C00"}, {kNewest, "08*256 9000"}}}});
  EXPECT_EQ(outputs(), bytes("08*256 9000"));
  run({{CALL(read()), {{kNewest, "0102 6282"}}}});
  EXPECT_EQ(outputs(), bytes("0102 9000"));
  run({{CALL(read()), {{kNewest, "6C02"}, {"00 B2 01 5C 02", "6C03"}}, EMV_ERR_READING_RECORD}});
  EXPECT_EQ(outputs(), bytes("6C03"));
  run({{CALL(read()), {{kNewest, "90"}}, EMV_ERR_IN_CARD_READER}});
  EXPECT_EQ(outputs(), bytes("0000"));
  // P2 holds SFIs 1 to 30: 0 is the current file, and 43 would come out as 11.
  for (const uint8_t sfi : {uint8_t{0}, uint8_t{31}, uint8_t{43}}) {
    run({{CALL(emvReadRecord(record.data(), &length, sfi, 1, word.data())),
          {},
          EMV_ERR_READING_RECORD}});
  }
}

TEST_F(EmvReadOut, AflEntriesThatNameNoRecordAreNotRead) {
  run({{CALL(pan()), selected(fci(""), {{kNoOptions, "80 0E 1980 00010100 08000000 08010100 9000"},
                                        {"00 B2 01 0C 00", kPanRecord}})}});
  EXPECT_STREQ(text, "4111111111111111");
}

TEST_F(EmvReadOut, TheNewestTransactionWithItsExactAmount) {
  run({{CALL(transaction()),
        with_log("03", "9F2701 9F0206 5F2A02 9A03 9F3602 9F2103 9F1A02",
                 {{kNewest, "40 987654321099 0978 241231 012C 235907 0276 9000"},
                  {"00 B2 02 5C 00", "6A83"},
                  {"00 B2 03 5C 00", "11*19 9000"}})}});
  EXPECT_STREQ(text,
               "ATCounter: 300\nDate: 31.12.2024\nTime: 23:59:07\nAmount: 9876543210.99\n"
               "Currency: EUR\nTerminal country: DE");
}

TEST_F(EmvReadOut, FieldsThatAreAbsentOrUnknown) {
  run({{CALL(transaction()), with_log("01", "9F0206", {{kNewest, "000000012305 9000"}})}});
  EXPECT_STREQ(text,
               "ATCounter: 0\nDate: --.--.20--\nTime: --:--:--\nAmount:        123.05\n"
               "Currency: ---\nTerminal country: ---");

  // Without an application, the last record of the directory may name the log.
  run({{CALL(transaction()),
        {{kSelectName, fci("88 01 01")},
         {"00 B2 01 0C 00", "70 05 9F4D 02 0C01 9000"},
         {"00 B2 02 0C 00", "70 05 9F4D 02 0B01 9000"},
         {"00 B2 03 0C 00", "6A83"},
         {"80 CA 9F 4F 00", "9F4F 06 5F2A02 9F1A02 9000"},
         {kNewest, "0001 0001 9000"}}}});
  EXPECT_STREQ(text,
               "ATCounter: 0\nDate: --.--.20--\nTime: --:--:--\nAmount:          0.00\n"
               "Currency: ---\nTerminal country: --");
}

TEST_F(EmvReadOut, AnApplicationFromADirectoryNamesItsOwnLog) {
  run({{CALL(transaction()),
        {{kSelectName, fci("88 01 01")},
         {"00 B2 01 0C 00", tlv("70", tlv("61", "4F 03 A00001") + "9F4D 02 0C01") + "9000"},
         {"00 B2 02 0C 00", "6A83"},
         {kSelectAid, fci(tlv("BF0C", "9F4D 02 0B01"))},
         {"80 CA 9F 4F 00", "9F4F 03 9F3602 9000"},
         {kNewest, "0007 9000"}}}});
  EXPECT_STREQ(text,
               "ATCounter: 7\nDate: --.--.20--\nTime: --:--:--\nAmount:          0.00\n"
               "Currency: ---\nTerminal country: ---");
}

TEST_F(EmvReadOut, NoTransactionIsMadeUp) {
  const auto newest = [](const std::string& format, const std::string& record) {
    return with_log("01", format, {{kNewest, record}});
  };
  run({
      {CALL(transaction()), selected(fci("")), EMV_ERR_TAG_NOT_FOUND},
      {CALL(transaction()), selected("6A82"), EMV_ERR_WRONG_INPUT_DATA},
      {CALL(transaction()), with_log("01", "", {}), EMV_ERR_LIST_FORMAT_NOT_FOUND},
      {CALL(transaction()), with_log("00", "9A03", {}), EMV_ERR_READING_RECORD},
      {CALL(transaction()), with_log("01", "9A00", {}), EMV_ERR_TAG_WRONG_SIZE},
      {CALL(transaction()), with_log("01", "9A03 9C81FE", {}), EMV_ERR_TAG_WRONG_SIZE},
      {CALL(transaction()), newest("9A03", "6A83"), EMV_ERR_READING_RECORD},
      {CALL(transaction()),
       selected(fci(tlv("BF0C", "9F4D 02 2B01")), {{"80 CA 9F 4F 00", "9F4F 02 9A03 9000"}}),
       EMV_ERR_READING_RECORD},
      {CALL(transaction()), newest("9A03", "90"), EMV_ERR_IN_CARD_READER},
      {CALL(transaction()), newest("9A03 9C01", "241231 9000"), EMV_ERR_READING_RECORD},
      {CALL(transaction()), newest("9A02", "2412 9000"), EMV_ERR_TAG_WRONG_SIZE},
      {CALL(transaction()), newest("9F020A", "99*10 9000"), EMV_ERR_TAG_WRONG_SIZE},
  });
  EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace qor::test
