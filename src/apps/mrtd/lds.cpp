/*
 * Parses the files of the logical data structure and maps data groups to their tags and names.
 * group_tags(), mrz_of() and face_image() go in through enter_file(), with the status that a
 * malformed file of their kind shall give, and step down to the wanted value. They hand out views,
 * so the file's bytes have to outlive the result. describe_dg1() and save_face_image() build on
 * them and make text or a file.
 */
#include "apps/mrtd/lds.hpp"

#include <qor/mrz.h>

#include "apps/crypto/der.hpp"
#include "apps/mrtd/mrz_text.hpp"
#include "base/file.hpp"

namespace qor::mrtd {
namespace {

constexpr ber::Tag kCom = 0x60;
constexpr ber::Tag kDg1 = 0x61;
constexpr ber::Tag kDg2 = 0x75;
constexpr ber::Tag kSod = 0x77;
constexpr ber::Tag kTagList = 0x5C;
constexpr ber::Tag kMrz = 0x5F1F;
constexpr ber::Tag kBiometricGroup = 0x7F61;
constexpr ber::Tag kBiometricTemplate = 0x7F60;
constexpr ber::Tag kBiometricHeader = 0xA1;
constexpr ber::Tag kBiometricData = 0x5F2E;
constexpr ber::Tag kConstructedBiometricData = 0x7F2E;

struct GroupFile {
  ber::Tag tag;
  const char* name;
};

// The index is the group number less one. The tags do not rise with the numbers (DG2 is 0x75, DG3
// is 0x63), so they are searched, not computed.
constexpr std::array<GroupFile, kLastGroup> kGroupFiles{{
    {kDg1, "EF.DG1"},
    {kDg2, "EF.DG2"},
    {0x63, "EF.DG3"},
    {0x76, "EF.DG4"},
    {0x65, "EF.DG5"},
    {0x66, "EF.DG6"},
    {0x67, "EF.DG7"},
    {0x68, "EF.DG8"},
    {0x69, "EF.DG9"},
    {0x6A, "EF.DG10"},
    {0x6B, "EF.DG11"},
    {0x6C, "EF.DG12"},
    {0x6D, "EF.DG13"},
    {0x6E, "EF.DG14"},
    {0x6F, "EF.DG15"},
    {0x70, "EF.DG16"},
}};

constexpr size_t kMaxDg1Size = 255;
constexpr size_t kMaxPathLength = 4096 - sizeof ".jp2";

// A file is one element and nothing else.
Result<ber::Reader> enter_file(ByteView file, ber::Tag tag, QOR_STATUS error) {
  return der::enter_only(file, tag, error, error);
}

// ISO/IEC 19794-5.
Result<FaceImage> image_of_facial_record(ByteView bytes) {
  constexpr size_t kGeneralHeader = 14;
  constexpr size_t kFeaturePoint = 8;
  ByteReader record{bytes, MRTD_EF_DG_WRONG_DATA};
  QOR_CHECK(record.skip(kGeneralHeader));
  QOR_TRY(facial_information, record.fixed<20>());
  const size_t feature_points = big_endian(facial_information.subspan(4, 2));
  // The count comes from bytes 4 and 5 of the facial information. With two points the image starts
  // at 14 + 20 + 16 + 12 = 62. A two-byte count times 8 cannot overflow.
  QOR_CHECK(record.skip(feature_points * kFeaturePoint));
  QOR_TRY(image_information, record.fixed<12>());
  const int32_t type = image_information[1];
  if (type != QOR_IMAGE_JPEG && type != QOR_IMAGE_JPEG2000) return fail(MRTD_EF_DG_WRONG_DATA);
  return FaceImage{record.rest(), type};
}

}  // namespace

std::optional<Group> group_of_tag(uint8_t tag) {
  const auto* const file = std::ranges::find(kGroupFiles, tag, &GroupFile::tag);
  if (file == kGroupFiles.end()) return std::nullopt;
  // Tag 0x75 is at index 1, which gives group 2.
  return low_byte(file - kGroupFiles.begin() + 1);
}

const char* file_name(uint8_t tag) {
  if (const auto group = group_of_tag(tag)) return kGroupFiles[*group - 1].name;
  if (tag == kCom) return "EF.COM";
  if (tag == kSod) return "EF.SOD";
  return "NOT DEFINED";
}

Result<ByteView> group_tags(ByteView com) {
  QOR_TRY(elements, enter_file(com, kCom, MRTD_EF_COM_WRONG_DATA));
  std::optional<ByteView> tags;
  while (const auto element = elements.next()) {
    // Elements with other tags are passed over, and of several tag lists the last one counts.
    if (element->tag == kTagList) tags = element->value;
  }
  if (!tags || tags->size() > UINT8_MAX) return fail(MRTD_EF_COM_WRONG_DATA);
  return *tags;
}

Result<std::string_view> mrz_of(ByteView dg1) {
  QOR_TRY(elements, enter_file(dg1, kDg1, MRTD_EF_DG_WRONG_DATA));
  QOR_TRY(mrz, elements.expect(kMrz));
  return as_text(mrz.value);
}

Result<std::string> describe_dg1(ByteView dg1, std::string_view separator) {
  if (dg1.size() > kMaxDg1Size) return fail(MRTD_EF_DG_WRONG_DATA);
  QOR_TRY(mrz, mrz_of(dg1));
  // The length alone decides the format; the characters are not looked at here.
  const auto format = format_of_length(mrz.size());
  if (!format) return fail(MRTD_EF_DG1_WRONG_LDS_VERSION_LENGTH);
  return describe_mrz(*format, mrz, separator);
}

Result<FaceImage> face_image(ByteView dg2) {
  QOR_TRY(file, enter_file(dg2, kDg2, MRTD_EF_DG_WRONG_DATA));
  QOR_TRY(instances, file.enter(kBiometricGroup));
  // The integer and the header below only have to be there; their contents are not used.
  QOR_CHECK(instances.expect(ber::kInteger));
  QOR_TRY(instance, instances.enter(kBiometricTemplate));
  QOR_CHECK(instance.expect(kBiometricHeader));
  QOR_TRY(block, instance.next());
  if (block.tag != kBiometricData && block.tag != kConstructedBiometricData) {
    return fail(MRTD_EF_DG_WRONG_DATA);
  }
  return image_of_facial_record(block.value);
}

Status save_face_image(ByteView dg2, std::string_view path) {
  if (path.size() > kMaxPathLength) return fail(QOR_MAX_SIZE_EXCEEDED);
  // Parsed before the file is written, so a bad DG2 leaves nothing on disk.
  QOR_TRY(image, face_image(dg2));
  const char* const extension = image.type == QOR_IMAGE_JPEG ? ".jpeg" : ".jp2";
  if (!write_file(std::string{path} + extension, image.bytes)) return fail(QOR_FILE_SYSTEM_ERROR);
  return {};
}

}  // namespace qor::mrtd
