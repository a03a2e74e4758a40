#include <memory>

#include <gtest/gtest.h>

#include <qor/handle.h>
#include <qor/lowlevel/emv_parser.h>
#include <qor/status.h>

#include "apps/emv/tlv.hpp"

namespace qor::test {
namespace {

using Tree = std::unique_ptr<QOR_EMV_NODE, decltype(&emvTreeCleanup)>;

Tree parse(const Data& data, QOR_STATUS expected = QOR_OK, uint8_t as_dol = 0) {
  QOR_EMV_NODE* tree = nullptr;
  EXPECT_EQ(newEmvTag(&tree, data.data(), static_cast<uint32_t>(data.size()), as_dol), expected)
      << hex(slice(data, 0, std::min<size_t>(data.size(), 16)));
  EXPECT_EQ(tree != nullptr, expected == QOR_OK);
  return {tree, emvTreeCleanup};
}

Tree parse(const std::string& words) { return parse(bytes(words)); }

TEST(EmvParser, Headers) {
  const struct Header {
    const char* words;
    uint32_t tag;
    uint8_t tag_length, length_length;
    uint32_t value_length;
  } cases[] = {
      {"5A 08", 0x5A, 1, 1, 8},
      {"9F38 81 90", 0x9F38, 2, 2, 0x90},
      {"DF8181 82 0102", 0xDF8181, 3, 3, 0x102},
      {"70 80", 0x70, 1, 1, 128},
  };
  for (const auto& row : cases) {
    const Data header = bytes(row.words);
    Header got{};
    const uint8_t* value = nullptr;
    ASSERT_EQ(parseEmvTag(header.data(), &got.tag, &value, &got.tag_length, &got.length_length,
                          &got.value_length),
              QOR_OK);
    EXPECT_EQ(std::tie(got.tag, got.tag_length, got.length_length, got.value_length),
              std::tie(row.tag, row.tag_length, row.length_length, row.value_length));
    EXPECT_EQ(value, header.data() + header.size());
  }
}

TEST(EmvParser, ATreeWithSiblingsAfterTemplates) {
  const Tree tree = parse("6F 0F  61 04 50 02 'Hi'  61 00  9F38 04 9A03 7002   DF7F 00");
  ASSERT_TRUE(tree);
  EXPECT_TRUE(tree->constructed);
  EXPECT_EQ(tree->value, nullptr);
  EXPECT_STREQ(tree->next->name, "UNKNOWN TAG");
  EXPECT_EQ(tree->next->tag_length, 2);
  EXPECT_EQ(tree->next->value, nullptr);

  const QOR_EMV_NODE* label = tree->child->child;
  EXPECT_STREQ(label->name, "Application Label");
  EXPECT_EQ(label->type, 10U);
  EXPECT_STREQ(reinterpret_cast<const char*>(label->value), "Hi");
  EXPECT_EQ(tree->child->next->child, nullptr);

  QOR_EMV_NODE* entries = nullptr;
  ASSERT_EQ(getPdol(tree.get(), &entries), QOR_OK);
  EXPECT_EQ(std::tie(entries->tag, entries->value_length), std::tuple(0x9AU, 3U));
  EXPECT_EQ(std::tie(entries->next->tag, entries->next->value_length), std::tuple(0x70U, 2U));
  EXPECT_EQ(entries->next->next, nullptr);
}

TEST(EmvParser, RefusesWhatIsMalformed) {
  for (const char* words :
       {"", "5A", "9F", "9F81", "5A 81", "5A 02 01", "70 03 5A 00", "70 02 5A 01 00", "5A 00 5A"}) {
    parse(bytes(words), EMV_ERR_WRONG_INPUT_DATA);
  }
  parse(bytes("5A 83 000001 00"), EMV_ERR_MAX_TAG_LEN_BYTES_EXCEEDED);
  parse(bytes("9A 03 9F"), EMV_ERR_WRONG_INPUT_DATA, 1);
}

TEST(EmvParser, NeitherDepthNorWidthExhaustsTheStack) {
  Data nested;
  for (size_t inner = 16'000; inner-- > 0;) {
    nested.insert(nested.end(), {0x70, 0x82, static_cast<uint8_t>(inner * 4 >> 8),
                                 static_cast<uint8_t>(inner * 4)});
  }
  parse(nested, EMV_ERR_WRONG_INPUT_DATA);
  parse(slice(nested, nested.size() - 128 * 4, 128 * 4));

  uint8_t sfi = 0;
  EXPECT_EQ(getSfi(parse(Data(400'000) + bytes("88 01 07")).get(), &sfi), QOR_OK);
  EXPECT_EQ(sfi, 7);
}

TEST(EmvFinders, WrongSizesAndAbsence) {
  Data aid(16);
  uint8_t a = 0, b = 0;
  const Tree tree = parse(tlv("70", "4F 11 00*17  9F4D 01 0B  88 02 0101  9F38 00") +
                          tlv("70", tlv("61", "4F 02 A001") + "9F4D 02 0B0A  5A 01 42"));
  QOR_EMV_NODE* entries = nullptr;
  EXPECT_EQ(getSfi(tree.get(), &a), EMV_ERR_TAG_WRONG_SIZE);
  EXPECT_EQ(getPdol(tree.get(), &entries), EMV_ERR_TAG_WRONG_SIZE);
  EXPECT_EQ(getAid__(tree.get(), aid.data(), &a), EMV_ERR_TAG_WRONG_SIZE);
  EXPECT_EQ(getLogEntry__(tree.get(), &a, &b), EMV_ERR_TAG_WRONG_SIZE);

  ASSERT_EQ(getAid(tree.get(), aid.data(), &a), QOR_OK);
  EXPECT_EQ(hex(slice(aid, 0, a)), "A0 01");
  ASSERT_EQ(getLogEntry(tree.get(), &a, &b), QOR_OK);
  EXPECT_EQ(hex(Data{a, b}), "0B 0A");

  Data value(255);
  ASSERT_TRUE(findEMVTagValue(tree.get(), 0x5A, value.data(), &a));
  EXPECT_EQ(hex(slice(value, 0, a)), "42");
  EXPECT_FALSE(findEMVTagValue(parse("70 04 61 02 5A 00 5A 00").get(), 0x5A, value.data(), &a));
  EXPECT_FALSE(findEMVTagValue(parse("70 820104 5A 820100 00*256").get(), 0x5A, value.data(), &a));

  EXPECT_EQ(getSfi(nullptr, &a), EMV_ERR_TAG_NOT_FOUND);
  EXPECT_EQ(getAid(parse("4F 11 00*17").get(), aid.data(), &a), EMV_ERR_AID_NOT_FOUND);
  EXPECT_EQ(getLogEntry(parse("9F4D 00").get(), &a, &b), EMV_ERR_TAG_NOT_FOUND);
}

TEST(EmvFinders, TheFileLocator) {
  const auto format1 = getAflFromResponseMessageTemplateFormat1;
  const struct {
    decltype(&getAfl) find;
    const char* words;
    QOR_STATUS status;
    const char* entries = "";
  } cases[] = {
      {format1, "80 0A 1980 08010100 10010201", QOR_OK, "01 01 01 00 02 01 02 01"},
      {format1, "77 06 94 04 F8030400", QOR_OK, "1F 03 04 00"},
      {getAfl, "77 0A 82 02 1980 94 04 08010100", QOR_OK, "01 01 01 00"},
      {getAfl, "80 06 1980 08010100", EMV_ERR_AFL_NOT_FOUND},
      {getAfl, "94 00", EMV_ERR_TAG_WRONG_SIZE},
      {getAfl, "94 05 08010100 10", EMV_ERR_TAG_WRONG_SIZE},
      {getAfl, "94 82 0400 00*1024", EMV_ERR_TAG_WRONG_SIZE},
      {format1, "80 02 1980", EMV_ERR_TAG_WRONG_SIZE},
      {format1, "80 01 19", EMV_ERR_TAG_WRONG_SIZE},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.words);
    QOR_EMV_AFL* list = nullptr;
    uint8_t count = 0;
    EXPECT_EQ(row.find(parse(row.words).get(), &list, &count), row.status);
    Data entries;
    for (const QOR_EMV_AFL* at = list; at; at = at->next) {
      entries = entries + Data{at->sfi, at->first_record, at->last_record, at->signed_records};
    }
    EXPECT_EQ(hex(entries), row.entries);
    EXPECT_EQ(count, entries.size() / 4);
    emvAflListCleanup(list);
  }
}

TEST(EmvLists, ProcessingOptionsData) {
  const struct {
    std::string fci;
    const char* data;
    QOR_STATUS status = QOR_OK;
  } cases[] = {
      {"50 00", "83 00"},
      {tlv("9F38", "9F6604 9F0206 5F2A02 9A03"), "83 0F 28 00*9 0941 170815"},
      {tlv("9F38", "9A01 9F6600 5F2A03 9F"), "83 04 17 094100"},
      {tlv("9F38", "9F6604 9F4E7C"), "83 81 80 28 00*127"},
      {"9F38 00", "", EMV_ERR_TAG_WRONG_SIZE},
      {"9F38 01 9F", "", EMV_ERR_PDOL_IS_EMPTY},
      {"9F38 02 9A00", "", EMV_ERR_PDOL_IS_EMPTY},
      {"9F38 04 9A82FFFE", "", EMV_ERR_TAG_WRONG_SIZE},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.fci);
    uint8_t* data = nullptr;
    uint16_t length = 0;
    EXPECT_EQ(formatGetProcessingOptionsDataField(parse(row.fci).get(), &data, &length),
              row.status);
    EXPECT_EQ(copy({data, length}), bytes(row.data));
    VXFree(data);
  }
}

TEST(EmvLists, LengthsAndFields) {
  const Tree format = parse(tlv("9F4F", "9F2701 9F0206 5F2A02 9A03 9F3602 9F2103 9F1A02"));
  uint16_t offset = 0, length = 0;
  EXPECT_EQ(getListLength(format.get(), &length), QOR_OK);
  EXPECT_EQ(length, 19);
  std::string places;
  for (const auto find :
       {isExistAmountAuthorised, isExistTransactionCurrency, isExistTransactionDate,
        isExistATCounter, isExistTransactionTime, isExistTerminalCountry}) {
    EXPECT_TRUE(find(format->dol, &offset, &length));
    places += std::to_string(offset) + "+" + std::to_string(length) + " ";
  }
  EXPECT_EQ(places, "1+6 7+2 9+3 12+2 14+3 17+2 ");
  EXPECT_FALSE(isExistATCounter(parse(bytes("9A03"), QOR_OK, 1).get(), &offset, &length));

  EXPECT_EQ(getListLength(nullptr, &length), EMV_ERR_TAG_NOT_FOUND);
  EXPECT_EQ(getListLength(parse("5A 00").get(), &length), EMV_ERR_TAG_WRONG_TYPE);
  EXPECT_EQ(getListLength(parse("9F4F 00").get(), &length), EMV_ERR_LIST_FORMAT_NOT_FOUND);
  EXPECT_EQ(getListLength(parse("9F4F 06 9A82FFFF 9A02").get(), &length), EMV_ERR_TAG_WRONG_SIZE);
}

TEST(EmvTables, RowsAndTheirEnds) {
  EXPECT_EQ(findEmvTagIndex(0x9F01), 0U);
  EXPECT_EQ(findEmvTagIndex(0xA5), 151U);
  EXPECT_EQ(findEmvTagIndex(0x1234), 152U);
  EXPECT_STREQ(emv_tags[152].name, "UNKNOWN TAG");

  EXPECT_EQ(findCountryIndexByNumCode(4), 0U);
  EXPECT_STREQ(iso3166_country_codes[findCountryIndexByNumCode(276)].alpha3, "DEU");
  EXPECT_EQ(findCountryIndexByNumCode(0x10000 + 276), 249U);
  EXPECT_STREQ(iso3166_country_codes[249].name, "Unknown country");

  for (const auto& [code, name] : {std::pair{124, "Canada Dollar"},
                                   {840, "United States Dollar"},
                                   {978, "Euro"},
                                   {999, "Unknown currency"}}) {
    EXPECT_STREQ(iso4217_currency_codes[findCurrencyIndexByNumCode(code)].name, name);
  }
  EXPECT_EQ(findCurrencyIndexByNumCode(986), 157U);
}

TEST(EmvHelpers, BcdAndPrintableBytes) {
  EXPECT_EQ(bin_bcd_to_i(bytes("09 78").data(), 2), 978U);
  EXPECT_EQ(bin_bcd_to_i(bytes("1F").data(), 1), 25U);
  EXPECT_EQ(bin_bcd_to_ll(bytes("98 76 54 32 10 99").data(), 6), 987'654'321'099U);
  EXPECT_TRUE(isByteArrayPrintable(nullptr, 0));
  EXPECT_TRUE(isByteArrayPrintable(bytes("20 7E").data(), 2));
  EXPECT_FALSE(isByteArrayPrintable(bytes("20 7F").data(), 2));
}

}  // namespace
}  // namespace qor::test
