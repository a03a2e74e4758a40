#include <thread>

#include <gtest/gtest.h>

#include <qor/lowlevel/helpers.h>
#include <qor/lowlevel/list.h>
#include <qor/qor.h>

#include "support/data.hpp"

namespace qor::test {
namespace {

TEST(Texts, NameCodesAndFallBackForOthers) {
  EXPECT_STREQ(QOR_Status2String(0), "[0x00 (0)] QOR_OK");
  EXPECT_STREQ(QOR_Status2String(0x100), "[0x100 (256)] QOR_DEVICE_WRONG_HANDLE");
  EXPECT_STREQ(QOR_Status2String(0xA6982),
               "[0xA6982 (682370)] QOR_APDU_SW_SECURITY_STATUS_NOT_SATISFIED");
  EXPECT_STREQ(QOR_Status2String(0xFFFFFFFF), "[0xFFFFFFFF (-1)] Undocumented error");
  EXPECT_STREQ(QOR_SessionStatus2String(0x02), "[0x02 (2)] QOR_SESSION_EXPIRED");
  EXPECT_STREQ(QOR_SessionStatus2String(0x05), "[0x05 (5)] Undocumented error");
  EXPECT_STREQ(QOR_VXCardType2String(0x121), "VX_MIFARE_CLASSIC_1K");
  EXPECT_STREQ(QOR_VXCardType2String(0x48), "TAG_UNKNOWN");
  EXPECT_STREQ(GetDllVersionStr(), "6.0.21");
  EXPECT_EQ(GetDllVersion(), 0x00150006U);

  const std::pair<uint32_t, const char*> makers[] = {{0x104, "NXP Semiconductors"},
                                                     {0x7E, "Holtek"},
                                                     {0x00, "Unknown manufacturer"},
                                                     {0x7F, "Unknown manufacturer"}};
  char name[QOR_MANUFACTURER_NAME_SIZE];
  for (const auto& [code, expected] : makers) {
    getCardManufacturer(code, name);
    EXPECT_STREQ(name, expected);
  }
  getCardManufacturer(0x64, name);  // the longest
  EXPECT_TRUE(std::string_view{name}.ends_with("LSI-TEC"));
}

// The text asked for on a thread that has ended is still there, though new threads, which may
// reuse its memory, have asked for other texts since.
TEST(Texts, OutliveTheThreadThatAskedForThem) {
  const auto on_a_thread = [](auto ask) {
    const char* text = nullptr;
    std::thread{[&] { text = ask(); }}.join();
    return text;
  };
  const char* named = on_a_thread([] { return QOR_Status2String(0x54); });
  const char* unnamed = on_a_thread([] { return QOR_Status2String(0xCA); });
  const char* session = on_a_thread([] { return QOR_SessionStatus2String(0x10); });
  for (int i = 0; i < 4; ++i) {
    on_a_thread([] {
      QOR_Status2String(0x01);
      QOR_Status2String(0xBC3);
      return QOR_SessionStatus2String(0x02);
    });
  }
  EXPECT_STREQ(named, "[0x54 (84)] QOR_READER_OPENING_ERROR");
  EXPECT_STREQ(unnamed, "[0xCA (202)] Undocumented error");
  EXPECT_STREQ(session, "[0x10 (16)] Undocumented error");
}

TEST(Conversions, HexBothWays) {
  const std::pair<const char*, const char*> cases[] = {
      {"0a:FF 1", "0A FF"}, {"abc", "AB"}, {":: \n", ""}, {"01 2 34", "01"}};
  for (const auto& [text, expected] : cases) {
    Data out(std::string_view{text}.size() / 2);
    out.resize(hex2bin(out.data(), text));
    EXPECT_EQ(hex(out), expected);
  }

  const Data data = bytes("0A FF 00 41");
  char text[9];
  hex2str(data.data(), 2, text);
  EXPECT_STREQ(text, "0aff");
  EXPECT_EQ(tohex(data.data(), 4, text, 8), &data[2]);
  EXPECT_STREQ(text, "0A:FF");
  EXPECT_EQ(tohex(data.data(), 4, text, 2), data.data());
  EXPECT_STREQ(text, "");
  bytes_to_string(data.data(), 4, text);
  EXPECT_STREQ(text,
               "\n\xFF"
               "A");

  uint8_t copied[2];
  uint32_t length = 5;
  ascii_to_hex("hi", copied, &length);
  EXPECT_EQ(hex(copied), "68 69");
  EXPECT_EQ(length, 7U);
}

TEST(Conversions, TimeIsYearDayMonth) {
  setenv("TZ", "UTC", 1);
  time_t seconds = 0;
  EXPECT_EQ(strTimeToEpoch("2024-31-12 23:59:58", "%d-%d-%d %d:%d:%d", &seconds), 0);
  EXPECT_EQ(seconds, 1735689598);
  EXPECT_EQ(strTimeToEpoch("2024-31-12", "%d-%d-%d %d:%d:%d", &seconds), 1);
}

TEST(Conversions, TheTestBufferIsACopyOfTheLastOne) {
  ASSERT_EQ(ParamTest1(bytes("01 02").data(), 2), QOR_OK);
  ASSERT_EQ(ParamTest1(bytes("03 04 05").data(), 3), QOR_OK);
  uint8_t* kept = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(ParamTest2(&kept, &size), QOR_OK);
  EXPECT_EQ(hex({kept, size}), "03 04 05");
}

TEST(LinkedList, KeepsHeadAndTailThroughRemovals) {
  int a, b, c;
  QOR_LIST* list = accList_allocate(nullptr);
  appendToEnd(&a, list);
  appendToEnd(&b, list);
  removeData(&b, list);
  appendToEnd(&c, list);
  EXPECT_EQ(list_size(list), 2);
  EXPECT_EQ(list_get_by_idx(-1, list), &a);
  EXPECT_EQ(list_get_by_idx(1, list), &c);
  EXPECT_EQ(list_get_by_idx(2, list), nullptr);
  removeData(&a, list);
  removeData(&c, list);
  EXPECT_TRUE(!list->head && !list->tail);
  VXFree(list);
}

}  // namespace
}  // namespace qor::test
