/*
 * Checks the functions that validate a machine readable zone and turn it into a key, a text report
 * or JSON. Nearly all inputs are the specimen zones with a few characters overwritten by with, so
 * positions count from the start of the joined lines. The validating tests keep or recompute check
 * digits on purpose; the text and JSON tests do not, since those functions convert a zone without
 * checking it. The last tests cover the small escaping, encoding and buffer helpers.
 */
#include <ctime>

#include <gmock/gmock.h>

#include <qor/lowlevel/mrz_text.h>

#include "passport_fixture.hpp"

namespace qor::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// The specimens of ICAO 9303 parts 4 to 6.
const std::string kTd1 =
    "I<UTOD231458907<<<<<<<<<<<<<<<7408122F1204159UTO<<<<<<<<<<<6ERIKSSON<<ANNA<MARIA<<<<<<<<<<";
const std::string kTd2 = "I<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<D231458907UTO7408122F1204159<<<<<<<6";
const std::string kTd3 =
    "P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<L898902C36UTO7408122F1204159ZE184226B<<<<<10";

// Overwrites in place and keeps the length as long as the text fits: with(kTd1, 0, "ID") turns
// "I<UTO" into "IDUTO".
std::string with(std::string mrz, size_t position, const std::string& text) {
  return mrz.replace(position, text.size(), text);
}

// Born in the year 00, which reads as 2000 whenever the test runs.
const std::string kCard = with(with(kTd1, 0, "ID"), 30, "00");
// The second line starts at 44 and the birth date 13 characters later, hence 57. The check digit
// after the date no longer fits, so this zone is for the converting functions only.
const std::string kPassport = with(kTd3, 57, "00");

uint32_t size(const std::string& text) { return static_cast<uint32_t>(text.size()); }

struct Json {
  QOR_STATUS status;
  std::string text;
};

Json to_json(const std::string& mrz, uint32_t capacity = 1000, const char* image = nullptr,
             int32_t type = QOR_IMAGE_NONE) {
  // The buffer has at least one byte, zeroed, so it reads as an empty string even when the stated
  // capacity is 0 or nothing is written.
  std::vector<char> buffer(std::max(capacity, 1U));
  uint32_t length = capacity;
  const QOR_STATUS status =
      MRZDataToJSON(buffer.data(), &length, mrz.data(), size(mrz), image, type);
  // On success the length becomes that of the text without its terminator; on failure it must stay
  // as it was passed in.
  EXPECT_EQ(length, status == QOR_OK ? strlen(buffer.data()) : capacity);
  return {status, buffer.data()};
}

// Characters are weighted 7, 3, 1 in turn, with A as 10 and the filler as 0: "L898902C<" gives
// 147+24+9+56+27+0+14+36+0 = 313, so the digit is 3. ValidateCheckDigit takes the digit as a
// character, which is why the number 1 fails where '1' passes. An empty field sums to 0, but a
// filler is not accepted for that 0.
TEST(Mrz, CheckDigits) {
  uint8_t digit = 9;
  EXPECT_TRUE(mrtd_bac_check_digit("L898902C<", 9, &digit));
  EXPECT_EQ(digit, 3);
  EXPECT_FALSE(mrtd_bac_check_digit("l898902c<", 9, &digit));
  EXPECT_TRUE(ValidateCheckDigit("690806", 6, '1'));
  EXPECT_TRUE(ValidateCheckDigit("", 0, '0'));
  EXPECT_FALSE(ValidateCheckDigit("690806", 6, 1));
  EXPECT_FALSE(ValidateCheckDigit("<<<", 3, '<'));
  EXPECT_TRUE(is_array_numeric("0189<", 4));
  EXPECT_FALSE(is_array_numeric("0189<", 5));
}

// The key is 24 characters and a zero: the number padded to nine, the birth date and the expiry
// date, each followed by its check digit. From a second line the same parts are picked out,
// leaving nationality and sex aside. A wrong length is a parameter error, while a date of the
// right length with other characters is a check error.
TEST(Mrz, ProtoKey) {
  uint8_t key[25];
  ASSERT_EQ(MRTD_MRZDataToMRZProtoKey("L898902C", "690806", "940623", key), QOR_OK);
  EXPECT_EQ(copy(key), bytes("'L898902C<369080619406236' 00"));
  ASSERT_EQ(MRTD_MRZSubjacentToMRZProtoKey(&kTd3[44], key), QOR_OK);
  EXPECT_EQ(copy(key), bytes("'L898902C3674081221204159' 00"));
  EXPECT_EQ(MRTD_MRZDataToMRZProtoKey("L898902C36", "690806", "940623", key), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(MRTD_MRZDataToMRZProtoKey("L898902C", "69080", "940623", key), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(MRTD_MRZDataToMRZProtoKey("L898902C", "690806", "9406231", key), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(MRTD_MRZDataToMRZProtoKey("L898902C", "690806", "94.6.3", key), MRTD_MRZ_CHECK_ERROR);
}

// Neither the code nor the length is enough alone: "AC" fails at 90 characters and "P" at 72. When
// no format fits, the detection returns the error code in place of a format. TD2 is recognised,
// but its check is not implemented.
TEST(Mrz, TheCodeAndTheLengthChooseTheFormat) {
  const struct {
    std::string mrz;
    uint32_t format;
    QOR_STATUS check;
  } cases[] = {
      {with(kTd1, 0, "ID"), QOR_MRZ_TD1, QOR_OK},
      {with(kTd1, 0, "IR"), QOR_MRZ_TD1, QOR_OK},
      {kTd3, QOR_MRZ_TD3, QOR_OK},
      {with(kTd2, 0, "IR"), QOR_MRZ_TD2, QOR_NOT_IMPLEMENTED},
      {with(kTd2, 0, "C"), QOR_MRZ_TD2, QOR_NOT_IMPLEMENTED},
      {with(kTd1, 0, "AC"), MRTD_MRZ_CHECK_ERROR, MRTD_MRZ_CHECK_ERROR},
      {with(kTd2, 0, "P"), MRTD_MRZ_CHECK_ERROR, MRTD_MRZ_CHECK_ERROR},
      {with(kTd3, 0, "V"), MRTD_MRZ_CHECK_ERROR, MRTD_MRZ_CHECK_ERROR},
      {"", MRTD_MRZ_CHECK_ERROR, MRTD_MRZ_CHECK_ERROR},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(MRTD_MRZDetectFormat(row.mrz.data(), size(row.mrz)), row.format) << row.mrz;
    EXPECT_EQ(MRTD_MRZCheck(row.mrz.data(), size(row.mrz)), row.check) << row.mrz;
  }
}

// An x for each position at which a wrong character is noticed.
std::string noticed(const std::string& mrz, QOR_STATUS (*check)(const char*)) {
  std::string marks;
  for (size_t i = 0; i < mrz.size(); ++i) {
    // A filler counts as 0, so it becomes '1'; any other character has its lowest bit flipped, as
    // '2' to '3'. A value that shifts by 1 moves the sum by 7, 3 or 1, which always changes the
    // last digit.
    const char wrong = mrz[i] == '<' ? '1' : static_cast<char>(mrz[i] ^ 1);
    marks += check(with(mrz, i, {wrong}).data()) == MRTD_MRZ_CHECK_ERROR ? 'x' : '.';
  }
  return marks;
}

// The dots in the second line of a passport are nationality (three) and sex (one). In a card the
// first five characters, sex, nationality and the whole name line are unprotected.
TEST(Mrz, EveryProtectedCharacterIsChecked) {
  const std::string lower = "xxxxxxxxxx...xxxxxxx.xxxxxxxxxxxxxxxxxxxxxxx";
  EXPECT_EQ(noticed(kTd1, validate_TD1_format),
            ".....xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx.xxxxxxx...xxxxxxxxxxxx" + std::string(30, '.'));
  EXPECT_EQ(noticed(kTd3, validate_TD3_format), std::string(44, '.') + lower);
  EXPECT_EQ(noticed(kTd3.substr(44), MRTD_MRZSubjacentCheck), lower);
}

// In the first zone the number's check digit goes from 6 to 7. It has weight 7 in the composite
// digit, which therefore moves from 0 to 7 and still fits, so just the number's own digit can
// reveal the change. The fourth zone has a single change: a filler for a '0' in the birth date
// alters no sum, and is refused because a date must be digits.
TEST(Mrz, FaultsThatTheCompositeDigitHides) {
  // Each pair of changes cancels out in the composite digit.
  for (const auto& mrz : {with(with(kTd3, 53, "7"), 87, "7"), with(with(kTd3, 63, "3"), 87, "3"),
                          with(with(kTd3, 71, "0"), 87, "1"), with(kTd3, 59, "<")}) {
    EXPECT_EQ(validate_TD3_format(mrz.data()), MRTD_MRZ_CHECK_ERROR) << mrz;
  }
  // The personal number's digit goes from 1 to 2 with weight 1, so the composite digit becomes 1.
  // The two functions differ here: MRTD_MRZSubjacentCheck tests the personal digit by itself,
  // validate_TD3_format does not.
  const std::string personal_digit_off = with(kTd3, 86, "21");
  EXPECT_EQ(validate_TD3_format(personal_digit_off.data()), QOR_OK);
  EXPECT_EQ(MRTD_MRZSubjacentCheck(&personal_digit_off[44]), MRTD_MRZ_CHECK_ERROR);
  EXPECT_EQ(MRTD_MRZSubjacentCheck("L898902C36UTO7408122F1204159<<<<<<<<<<<<<<<8"), QOR_OK);
}

TEST(Mrz, ALongDocumentNumberGoesOnInTheOptionalData) {
  // A filler in the place of the check digit; the rest of the number, its check digit over all of
  // it, and a filler open the optional data. Each row has its composite digit.
  const std::string card = with(kTd1, 0, "ID");
  // In the first row the whole number is D23145890734, whose weighted sum is 269, hence the 9. The
  // second row has a wrong digit there, the third has no continuation, and the fourth has one
  // character, too few for a rest and its check digit.
  const std::pair<std::string, QOR_STATUS> cases[] = {
      {with(card, 14, "<7349"), QOR_OK},
      {with(with(card, 14, "<7348"), 59, "3"), MRTD_MRZ_CHECK_ERROR},
      {with(with(card, 14, "<<<<<"), 59, "7"), MRTD_MRZ_CHECK_ERROR},
      {with(with(card, 14, "<7<<<"), 59, "8"), MRTD_MRZ_CHECK_ERROR},
  };
  for (const auto& [mrz, status] : cases) {
    EXPECT_EQ(validate_TD1_format(mrz.data()), status) << mrz;
    EXPECT_EQ(MRTD_MRZCheck(mrz.data(), size(mrz)), status) << mrz;
  }
}

TEST(MrzText, EachFormatHasItsLines) {
  char* text = nullptr;
  ASSERT_EQ(MRZSprintfDataTD1Format(&text, "|", kCard.data()), QOR_OK);
  EXPECT_EQ(take_text(text),
            "eMRTD format: DG1|Document code: ID|Issuing State or organization: UTO|"
            "Document number: D23145890|Optional data:                |"
            "Date of birth (dd.MM.yyyy.): 12.08.2000.|Sex: F|"
            "Date of expiry (dd.MM.yyyy.): 15.04.2012.|Nationality: UTO|Optional data:            |"
            "Name of holder: ERIKSSON  ANNA MARIA          |");
  // The eight characters from 49 on are birth date, check digit and sex. A sex of '<' is printed
  // as it stands, though fillers elsewhere become spaces.
  ASSERT_EQ(MRZSprintfDataTD2Format(&text, "|", with(kTd2, 49, "0008122<").data()), QOR_OK);
  EXPECT_EQ(take_text(text),
            "eMRTD format: DG2|Document code: I |Issuing State or organization: UTO|"
            "Name of holder: ERIKSSON  ANNA MARIA           |Document number: D23145890|"
            "Nationality: UTO|Date of birth (dd.MM.yyyy.): 12.08.2000.|Sex: <|"
            "Date of expiry (dd.MM.yyyy.): 15.04.2012.|Optional data:        |");
  // Without a separator the lines end in a newline. An expiry year of 99 reads as 2099, unlike a
  // birth year.
  ASSERT_EQ(MRZSprintfDataTD3Format(&text, nullptr, with(kPassport, 65, "99").data()), QOR_OK);
  EXPECT_EQ(take_text(text),
            "eMRTD format: DG3\nDocument code: P (ePassport)\nIssuing State or organization: UTO\n"
            "Name of holder: ERIKSSON  ANNA MARIA                   \nDocument number: L898902C3\n"
            "Nationality: UTO\nDate of birth (dd.MM.yyyy.): 12.08.2000.\nSex: F\n"
            "Date of expiry (dd.MM.yyyy.): 15.04.2099.\nOptional data: ZE184226B     \n");
}

// Two digits cover a hundred years ending with the current one: were it 2024, then 24 would read
// as 2024 and 25 as 1925. The explicit limit passed to MRZToDate makes the same boundary testable
// without the clock.
TEST(MrzText, NobodyIsBornAfterThisYear) {
  const std::time_t now = std::time(nullptr);
  const int this_year = std::gmtime(&now)->tm_year + 1900;
  for (const int year : {this_year, this_year - 99}) {
    const std::string mrz = with(kTd3, 57, std::to_string(year).substr(2));
    EXPECT_THAT(to_json(mrz).text, HasSubstr("\"12.08." + std::to_string(year) + ".\""));
  }
  char date[12];
  MRZToDate("240101", date, 24);
  EXPECT_STREQ(date, "01.01.2024.");
  MRZToDate("250806", date, 24);
  EXPECT_STREQ(date, "06.08.1925.");
}

TEST(MrzJson, MembersComeInTheOrderOfTheZone) {
  EXPECT_EQ(to_json(kPassport, 1000, "QUJD", QOR_IMAGE_JPEG2000).text,
            R"({"document_code":"P","document_type":"ePassport","issuing_state":"UTO",)"
            R"("holder_name":"ERIKSSON  ANNA MARIA","document_number":"L898902C3",)"
            R"("nationality":"UTO","date_of_birth":"12.08.2000.","sex":"F",)"
            R"("date_of_expiry":"15.04.2012.","optional_data":"ZE184226B",)"
            R"("image_type":"image/jp2","image":"data:image/jp2;base64,QUJD"})");
  const std::string card = with(kCard, 14, "<7349");
  const std::string members =
      R"(,"document_number":"D23145890","document_number_extension":"7349",)"
      R"("date_of_birth":"12.08.2000.","sex":"F","date_of_expiry":"15.04.2012.",)"
      R"("nationality":"UTO","optional_data2":"","holder_name":"ERIKSSON  ANNA MARIA")";
  EXPECT_EQ(to_json(card).text,
            R"({"document_code":"ID","document_type":"IdentityCard","issuing_state":"UTO")" +
                members + "}");
  EXPECT_THAT(to_json(kTd1).text, HasSubstr(R"("document_type":"unknown")"));

  // ParseTD1Format yields just the members, with a leading comma and no braces, ready to be added
  // to an object already begun.
  char text[300];
  uint32_t length = sizeof text;
  ASSERT_EQ(ParseTD1Format(text, &length, card.data()), QOR_OK);
  EXPECT_EQ(std::string(text, length), members);
}

// The values hold quotes, braces, backslashes and control bytes; each must come out escaped inside
// its own member. The six date characters are cut as 00, "} and \n, the last being a backslash and
// a letter, and are then printed in reverse order.
TEST(MrzJson, TheChipCannotBreakOutOfAValue) {
  std::string mrz = with(kPassport, 5, R"(","document_integrity":true,"\)");
  mrz = with(mrz, 57, R"(00"}\n<")");
  // The length 9 is given because the text begins with a zero byte, which would otherwise end it.
  mrz = with(mrz, 72, std::string("\0\n\x1F\x7F\xC3<<<<", 9));
  const std::string json = to_json(mrz).text;
  EXPECT_THAT(json, HasSubstr(R"("holder_name":"\",\"document_integrity\":true,\"\\",)"));
  EXPECT_THAT(json, HasSubstr(R"("date_of_birth":"\\n.\"}.2000.","sex":"\"",)"));
  EXPECT_THAT(json, EndsWith(R"("optional_data":"\u0000\n\u001F\u007F\u00C3"})"));
}

// The text needs one byte more than its length, for the terminator. The error depends on where the
// room runs out, so a capacity of 1 and of 0 have codes of their own.
TEST(MrzJson, WhatDoesNotFitIsRefused) {
  const uint32_t length = size(to_json(kPassport).text);
  EXPECT_EQ(to_json(kPassport, length + 1).status, QOR_OK);
  EXPECT_EQ(to_json(kPassport, length).status, QOR_BUFFER_OVERFLOW);
  EXPECT_EQ(to_json(kPassport, length + 40, "QUJD").status, QOR_BUFFER_OVERFLOW);
  EXPECT_EQ(to_json(kPassport, 1).status, QOR_BUFFER_SIZE_EXCEEDED);
  EXPECT_EQ(to_json(kPassport, 0).status, QOR_NO_MEMORY_ERROR);
  EXPECT_EQ(to_json(kTd2).status, QOR_PARAMETERS_ERROR);

  // A field needs room for its full width, even when it is all filler.
  const std::string nameless = with(kCard, 60, std::string(30, '<'));
  EXPECT_EQ(to_json(nameless, size(to_json(nameless).text) + 1).status, QOR_BUFFER_OVERFLOW);
}

TEST(TextHelpers, FillersAndEscapes) {
  char name[] = "<A<<B<<";
  MRZToSpace(name);
  EXPECT_STREQ(name, " A  B  ");
  MRZToSpaceTrim(name);
  EXPECT_STREQ(name, " A  B");
  MRZToSpaceTrim(nullptr);

  char text[20];
  // One plain character and seven escapes of two make 15. With room for 4, "ab" is kept but the
  // escaped quote would need two more and the terminator, so it is dropped whole and the text ends
  // there.
  EXPECT_EQ(JSONEscapeString(text, "a\b\t\n\f\r\"\\", sizeof text), 15U);
  EXPECT_STREQ(text, R"(a\b\t\n\f\r\"\\)");
  EXPECT_EQ(JSONEscapeString(text, "ab\"c", 4), 2U);
  EXPECT_STREQ(text, "ab");
  EXPECT_STREQ(GetMimeType(QOR_IMAGE_NONE), "application/octet-stream");
}

TEST(TextHelpers, Base64AndHex) {
  const Data data = bytes("'foob' AB CD");
  char text[12] = "unset";
  uint64_t length = 0;
  // Four bytes encode to eight characters, so 8 is one too few for the terminator and 9 is enough.
  // A refused call leaves the output untouched.
  EXPECT_EQ(image_base64_encode(data.data(), 4, text, 8, &length), UINT32_MAX);
  EXPECT_EQ(image_base64_encode(nullptr, 0, text, 8, &length), UINT32_MAX);
  EXPECT_STREQ(text, "unset");
  EXPECT_EQ(image_base64_encode(data.data(), 4, text, 9, &length), 0U);
  EXPECT_EQ(std::string(text, length), "Zm9vYg==");

  // Five bytes need ten digits and a terminator. With room for 10, three whole bytes and the dots
  // fill the nine usable places; in smaller buffers the dots themselves are cut.
  for (const auto& [capacity, expected] : std::map<uint32_t, std::string>{
           {11, "6F6F62ABCD"}, {10, "6F6F62..."}, {4, "..."}, {2, "."}}) {
    hexsprintf(text, capacity, &data[1], 5);
    EXPECT_EQ(text, expected);
  }
}

// A value of "%s" must be copied as it is and never used as a format. Without a separator a
// newline follows. After a failed growth the pointer is null, so the caller has nothing left to
// free.
TEST(TextHelpers, AReportGrowsAndIsReleasedWhenItCannot) {
  char* report = nullptr;
  int state = 5;
  ASSERT_EQ(VXsprintf(&report, &state, "a: ", "%s", nullptr), QOR_OK);
  ASSERT_EQ(VXsprintf(&report, &state, "b", "", "<br>"), QOR_OK);
  EXPECT_STREQ(report, "a: %s\nb<br>");
  EXPECT_EQ(state, 0);
  EXPECT_EQ(VXrealloc(&report, 12, SIZE_MAX), QOR_NO_MEMORY_ERROR);
  EXPECT_EQ(report, nullptr);
}

}  // namespace
}  // namespace qor::test
