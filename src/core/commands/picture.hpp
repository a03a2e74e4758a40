// Pictures for the reader's display of 128 by 64 pixels.
#pragma once

#include <string>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor {

inline constexpr size_t kDisplayWidth = 128;
inline constexpr size_t kDisplayHeight = 64;

// One bit a pixel, row after row. The top bit of a byte is its leftmost pixel, and 1 is dark.
using Bitmap = ByteArray<kDisplayWidth * kDisplayHeight / 8>;

// The display takes a bitmap as four upright strips, each packed in the same way.
inline constexpr size_t kPlaneCount = 4;
using Plane = ByteArray<sizeof(Bitmap) / kPlaneCount>;
using Planes = std::array<Plane, kPlaneCount>;

Planes split_into_planes(FixedView<sizeof(Bitmap)> bitmap);

// Position 0 is the top bit. Positions beyond the byte change nothing.
void set_pixel(uint8_t& byte, size_t position, bool dark);

bool is_picture_name(std::string_view text);

// A picture smaller than the display lies in its top left corner.
Result<Planes> load_picture(const std::string& path);

}  // namespace qor
