// The files of the logical data structure (ICAO 9303 part 10). What is handed out points into the
// file that was passed in.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::mrtd {

// The number of a data group, 1 to 16.
using Group = uint8_t;

inline constexpr Group kMrzGroup = 1;
inline constexpr Group kFaceGroup = 2;
inline constexpr Group kSecurityOptionsGroup = 14;
inline constexpr Group kLastGroup = 16;

using FileId = uint16_t;

inline constexpr FileId kComFile = 0x011E;
inline constexpr FileId kSodFile = 0x011D;
constexpr FileId file_of(Group group) { return static_cast<FileId>(0x0100 + group); }

// By the tag that a file begins with.
std::optional<Group> group_of_tag(uint8_t tag);
const char* file_name(uint8_t tag);

// The tags of the data groups that EF.COM announces: at most 255.
Result<ByteView> group_tags(ByteView com);

// Of any length.
Result<std::string_view> mrz_of(ByteView dg1);
Result<std::string> describe_dg1(ByteView dg1, std::string_view separator);

struct FaceImage {
  ByteView bytes;
  int32_t type;  // a QOR_IMAGE_TYPE
};

// The first one.
Result<FaceImage> face_image(ByteView dg2);
// Adds the extension to the path.
Status save_face_image(ByteView dg2, std::string_view path);

}  // namespace qor::mrtd
