#include "apps/javacard/fixture.hpp"

namespace qor::test {
namespace {

using Applet = PkiTest;

TEST_F(Applet, OnlyAWholeSelectAnswerSetsTheType) {
  const std::string select = "00 A4 04 00 03 00 01 02 10";
  Data answer(16);
  run({
      {CALL(JCAppSelectByAidM(handle, data, 3, answer.data())), {{select, "AA 07*15 9000"}}},
      {CALL(JCAppSelectByAid(data, 3, answer.data())),
       {{select, "A0*15 9000"}},
       QOR_APDU_WRONG_SELECT_RESPONSE},
      {CALL(JCAppSelectByAid(data, 3, answer.data())),
       {{select, "A0*17 9000"}},
       QOR_BUFFER_SIZE_EXCEEDED},
      {CALL(JCAppSelectByAid(data, 3, answer.data())), {{select, "A0*16 6A82"}}, 0xA6A82},
  });
  EXPECT_EQ(answer, bytes("AA 07*15"));
  EXPECT_EQ(jc_type, 0xAA);
}

TEST_F(Applet, Pins) {
  run({
      {CALL(JCAppLogin(0, data, 4)), {{"80 20 00 00 04 00010203", "9000"}}},
      {CALL(JCAppLogin(7, data, 4)), {{"80 20 01 00 04 00010203", "63C2"}}, 0xA63C2},
      {CALL(JCAppLogin(0, data, 0)), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCAppLogin(0, nullptr, 4)), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCAppPinChange(3, data, 2)), {{"80 22 03 00 02 0001", "9000"}}},
      {CALL(JCAppPinUnblock(0, data, 2)), {{"80 23 02 00 02 0001", "9000"}}},
      {CALL(JCAppPinUnblock(4, data, 2)), {{"80 23 03 00 02 0001", "9000"}}},
      {CALL(JCAppPinEnable(2)), {{"80 24 01 00", "9000"}}},
      {CALL(JCAppPinDisable(0)), {{"80 25 00 00", "9000"}}},
  });

  uint16_t tries = 0;
  run({{CALL(JCAppGetPinTriesRemaining(3, &tries)), {{"80 21 03 00 00", "0105 9000"}}}});
  EXPECT_EQ(tries, 0x0105);
  run({{CALL(JCAppGetPinTriesRemaining(0, &tries)),
        {{"80 21 00 00 00", "05 9000"}},
        QOR_COMMUNICATION_ERROR}});
  EXPECT_EQ(tries, 0);
}

TEST_F(Applet, ObjectsAreWrittenInPieces) {
  run({
      {CALL(JCAppPutObj(2, 11, data, 600, data, 2)),
       {{"80 31 82 0B 04 0258 0001", "9000"},
        {"80 31 02 0B FF " + counted_from(0, 255), "9000"},
        {"80 31 02 0B FF " + counted_from(255, 255), "9000"},
        {"80 31 02 0B 5A " + counted_from(510, 90), "9000"}}},
      {CALL(JCAppPutObj(0, 1, data, 600, nullptr, 0)),
       {{"80 31 80 01 02 0258", "9000"}, {"80 31 00 01 FF " + counted_from(0, 255), "6A80"}},
       0xA6A80},
      {CALL(JCAppPutObj(1, 2, nullptr, -1, data, 253)),
       {{"80 31 81 02 FF FFFF " + counted_from(0, 253), "9000"}}},
      {CALL(JCAppPutObj(0, 0, data, 1, data, 254)), {}, QOR_APDU_WRONG_KEY_PARAMS},
      {CALL(JCAppPutObjSubject(1, 2, data, 3)), {{"80 32 01 02 03 000102", "9000"}}},
      {CALL(JCAppInvalidateCert(2, 5)), {{"80 33 02 05", "9000"}}},
      {CALL(JCAppInvalidateCert(3, 12)), {}, QOR_APDU_WRONG_KEY_TYPE},
      {CALL(JCAppInvalidateCert(1, 3)), {}, QOR_APDU_WRONG_KEY_PARAMS},
      {CALL(JCAppInvalidateCert(2, 12)), {}, QOR_APDU_WRONG_KEY_PARAMS},
  });
}

TEST_F(Applet, AnObjectIsReadAfterItsIdentifier) {
  uint16_t length = 0;
  run({{CALL(JCAppGetObjId(2, 4, nullptr, &length)), {{"80 42 02 04 00", "012C 'key' 9000"}}}});
  ASSERT_EQ(length, 3);

  Data id(3);
  uint16_t other = 2;
  run({
      {CALL(JCAppGetObjId(2, 4, id.data(), &other)), {}, QOR_APDU_PKI_OBJECT_NOT_FOUND},
      {CALL(JCAppGetObjSubject(2, 4, nullptr, &other)),
       {{"80 42 02 04 00", "01 9000"}},
       QOR_COMMUNICATION_ERROR},
      {CALL(JCAppGetObjId(2, 4, id.data(), &length)), {}},
  });
  EXPECT_EQ(id, bytes("'key'"));
  ASSERT_EQ(length, 300);

  Data object(300);
  const std::pair<std::string, std::string> start{"80 41 82 04 00", counted_from(0, 256) + " 9000"};
  run({
      {CALL(JCAppGetObj(2, 4, object.data(), 300)),
       {start, {"80 41 02 04 00", "EE*45 9000"}},
       QOR_BUFFER_OVERFLOW},
      {CALL(JCAppGetObj(2, 4, object.data(), 300)),
       {start, {"80 41 02 04 00", "9000"}},
       QOR_COMMUNICATION_ERROR},
      {CALL(JCAppGetObj(2, 4, object.data(), 300)),
       {start, {"80 41 02 04 00", counted_from(256, 44) + " 9000"}}},
      {CALL(JCAppGetObj(2, 4, object.data(), -5)), {}},
      {CALL(JCAppGetObj(9, 4, nullptr, 300)), {}, QOR_APDU_JC_APP_BUFF_EMPTY},
  });
  EXPECT_EQ(object, counting(300));
}

TEST(AppletErrors, HaveTextsOrAnEmptyOne) {
  EXPECT_STREQ(JCAppGetErrorDescription(0x600A), "PKI object not found");
  EXPECT_STREQ(JCAppGetErrorDescription(0xA6982), "security condition not satisfied");
  EXPECT_STREQ(JCAppGetErrorDescription(0xA63C2), "");
}

}  // namespace
}  // namespace qor::test
