/*
 * Checks the parsers for the passport's logical data structure, which work on files already in
 * memory: tag names, the tag list of EF.COM, the text of DG1 and the face image of DG2. Inputs are
 * valid files and close variants with a wrong tag, length or trailing byte. Output variables start
 * with arbitrary values, so the tests also see that a refusal resets them.
 */
#include <gmock/gmock.h>

#include "passport_fixture.hpp"
#include "support/scratch.hpp"

namespace qor::test {
namespace {

uint32_t size(const Data& data) { return static_cast<uint32_t>(data.size()); }

TEST(Lds, TagsNameTheirFiles) {
  std::string groups;
  // An int counter, since a uint8_t would wrap at 255 and never end the loop. Every tag is tried,
  // so the text compared below also proves that no other tag has an index.
  for (int tag = 0; tag < 256; ++tag) {
    const int index = MRTDGetDgIndex(static_cast<uint8_t>(tag));
    const std::string name = MRTDGetDgName(static_cast<uint8_t>(tag));
    const std::string other = tag == 0x60 ? "EF.COM" : tag == 0x77 ? "EF.SOD" : "NOT DEFINED";
    EXPECT_EQ(name, index != 0 ? "EF.DG" + std::to_string(index) : other);
    if (index != 0)
      groups += hex(Data{static_cast<uint8_t>(tag)}) + "=" + std::to_string(index) + " ";
  }
  EXPECT_EQ(
      groups,
      "61=1 63=3 65=5 66=6 67=7 68=8 69=9 6A=10 6B=11 6C=12 6D=13 6E=14 6F=15 70=16 75=2 76=4 ");
}

TEST(Lds, TheTagListOfCom) {
  // A null expectation means refusal, while an empty text is a valid list with no tags. In the
  // second row the value 5C inside the unknown element equals the tag looked for, so elements have
  // to be skipped by their length.
  const std::pair<const char*, const char*> cases[] = {
      {"60 16 5F01 04 '0107' 5F36 06 '040000' 5C 04 61 75 63 76", "61 75 63 76"},
      {"60 07 53 01 5C 5C 02 61 75", "61 75"},  // after an unknown element
      {"60 05 5C 01 61 5F 01", "61"},           // before a broken one
      {"60 02 5C 00", ""},
      {"60 07 5F01 04 '0107'", nullptr},
      {"60 03 5C 02 61", nullptr},
      {"60 03 5C 01 61 00", nullptr},
      {"61 03 5C 01 61", nullptr},
      {"60 82 01 04 5C 82 01 00 61*256", nullptr},  // the count has one byte
      {"60 00", nullptr},
  };
  for (const auto& [words, expected] : cases) {
    SCOPED_TRACE(words);
    const Data com = bytes(words);
    const uint8_t* tags = com.data();
    uint8_t count = 9;
    EXPECT_EQ(MRTDGetDGTagListFromCOM(com.data(), size(com), &tags, &count),
              expected ? QOR_OK : MRTD_EF_COM_WRONG_DATA);
    // The pointer tells an empty list, which has an address, from a refused file, which has none;
    // the count is zero in both.
    EXPECT_EQ(tags != nullptr, expected != nullptr);
    EXPECT_EQ(hex({tags, count}), expected ? expected : "");
  }
}

TEST(Lds, TheLengthOfTheZoneChoosesItsText) {
  // The zone has 90, 72 or 88 characters, and that length alone selects the format. Row four is
  // intact but has 89. The next rows have too few characters, a wrong tag and, in the last, 250
  // characters where 88 are announced.
  const struct {
    const char* dg1;
    QOR_STATUS status;
    const char* start;
  } cases[] = {
      {"61 5D 5F1F 5A 41*90", QOR_OK, "eMRTD format: DG1;Document code: AA;"},
      {"61 4B 5F1F 48 41*72", QOR_OK, "eMRTD format: DG2;"},
      {"61 5B 5F1F 58 41*88", QOR_OK, "eMRTD format: DG3;"},
      {"61 5C 5F1F 59 41*89", MRTD_EF_DG1_WRONG_LDS_VERSION_LENGTH, "(null)"},
      {"61 05 5F1F 58 41 41", MRTD_EF_DG_WRONG_DATA, "(null)"},
      {"61 5B 5F1E 58 41*88", MRTD_EF_DG_WRONG_DATA, "(null)"},
      {"61 81 FD 5F1F 58 41*250", MRTD_EF_DG_WRONG_DATA, "(null)"},
  };
  for (const auto& row : cases) {
    const Data dg1 = bytes(row.dg1);
    char unset = 0;
    // Starting from a valid address shows that a refusal sets the pointer to null.
    char* text = &unset;
    EXPECT_EQ(MRTDParseDG1ToHeap(&text, ";", dg1.data(), size(dg1)), row.status) << row.dg1;
    EXPECT_THAT(take_text(text), ::testing::StartsWith(row.start));
  }
}

TEST(Lds, TheImageFollowsTheFeaturePoints) {
  const Data picture = counting(200);
  Data too_many_points = face_group(bytes("FF D8"));
  // Counted from the end: 2 image bytes, 12 of image information and the last 16 of the facial
  // information block. This is the high byte of the number of feature points, so the record now
  // claims 256 more, at 8 bytes each.
  too_many_points[too_many_points.size() - 30] = 1;
  Data block_too_long = face_group(bytes("FF D8"));
  // One byte before the 14-byte facial header, hence the last byte of the length in front of it.
  // The block now reaches one byte past the end of the file.
  ++block_too_long[block_too_long.size() - 49];
  const std::pair<Data, int32_t> cases[] = {
      {face_group(picture), QOR_IMAGE_JPEG},
      {face_group(picture, "01", 2, "7F"), QOR_IMAGE_JPEG2000},
      {face_group(picture, "02"), QOR_IMAGE_NONE},
      {face_group(picture, "00", 0, "9F"), QOR_IMAGE_NONE},
      {face_group(picture) + bytes("00"), QOR_IMAGE_NONE},
      {too_many_points, QOR_IMAGE_NONE},
      {block_too_long, QOR_IMAGE_NONE},
  };
  for (const auto& [dg2, expected] : cases) {
    SCOPED_TRACE(hex(dg2));
    const bool found = expected != QOR_IMAGE_NONE;
    const uint8_t* image = dg2.data();
    uint32_t length = 9;
    int32_t type = 9;
    EXPECT_EQ(MRTDGetImageFromDG2(dg2.data(), size(dg2), &image, &length, &type),
              found ? QOR_OK : MRTD_EF_DG_WRONG_DATA);
    // The result points into the caller's buffer and is valid only as long as that is. The type
    // comes from the record, not from the picture, whose bytes are the same in the first rows.
    EXPECT_EQ(image, found ? &dg2[dg2.size() - picture.size()] : nullptr);
    EXPECT_EQ(length, found ? picture.size() : 0);
    EXPECT_EQ(type, expected);
  }
}

TEST(Lds, TheImageFileIsNamedAfterItsType) {
  const Scratch scratch;
  const auto save = [](const Data& dg2, const std::string& path) {
    return MRTDGetImageFromDG2ToFile(dg2.data(), size(dg2), path.c_str());
  };
  const Data jpeg = face_group(bytes("FF D8"));
  // The path is given without an extension, so the two calls with the same path create two files.
  EXPECT_EQ(save(jpeg, scratch.path("face")), QOR_OK);
  EXPECT_EQ(save(face_group(bytes("FF 4F"), "01"), scratch.path("face")), QOR_OK);
  EXPECT_EQ(hex(scratch.read("face.jpeg")), "FF D8");
  EXPECT_EQ(hex(scratch.read("face.jp2")), "FF 4F");
  EXPECT_EQ(save(jpeg, scratch.path("missing/face")), QOR_FILE_SYSTEM_ERROR);
  // With .jpeg added the name has 4,097 characters, more than the usual Linux path limit of 4,096.
  EXPECT_EQ(save(jpeg, std::string(4092, 'x')), QOR_MAX_SIZE_EXCEEDED);
  EXPECT_EQ(save(bytes("75 00"), scratch.path("none")), MRTD_EF_DG_WRONG_DATA);
}

}  // namespace
}  // namespace qor::test
