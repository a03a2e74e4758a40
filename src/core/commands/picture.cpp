#include "core/commands/picture.hpp"

#include <cstdlib>
#include <memory>

#include <stb/stb_image.h>

namespace qor {
namespace {

constexpr size_t kRowSize = kDisplayWidth / 8;
constexpr size_t kPlaneRowSize = kRowSize / kPlaneCount;

constexpr int kGreyWithAlpha = 2;
constexpr int kLightFrom = 128;

struct Format {
  int width = 0;
  int height = 0;  // negative in the header of a BMP that is stored from the top down
  int channels = 0;

  bool fits() const {
    return static_cast<size_t>(width) <= kDisplayWidth &&
           static_cast<size_t>(std::llabs(height)) <= kDisplayHeight;
  }
};

bool is_dark(ByteView samples) {
  const int grey = samples.size() == 1 ? samples[0] : (samples[0] + samples[1] + samples[2]) / 3;
  return grey < kLightFrom;
}

Bitmap to_bitmap(const uint8_t* samples, const Format& format) {
  Bitmap bitmap{};
  for (int row = 0; row < format.height; ++row) {
    for (int column = 0; column < format.width; ++column, samples += format.channels) {
      set_pixel(bitmap[row * kRowSize + column / 8], column % 8,
                is_dark({samples, samples + format.channels}));
    }
  }
  return bitmap;
}

}  // namespace

Planes split_into_planes(FixedView<sizeof(Bitmap)> bitmap) {
  Planes planes;
  for (size_t row = 0; row < kDisplayHeight; ++row) {
    for (size_t plane = 0; plane < kPlaneCount; ++plane) {
      copy_bytes(bitmap.subspan(row * kRowSize + plane * kPlaneRowSize, kPlaneRowSize),
                 ByteSpan{planes[plane]}.subspan(row * kPlaneRowSize));
    }
  }
  return planes;
}

void set_pixel(uint8_t& byte, size_t position, bool dark) {
  const unsigned bit = position < 8 ? 0x80U >> position : 0;
  byte = low_byte(dark ? byte | bit : byte & ~bit);
}

bool is_picture_name(std::string_view text) {
  return text.ends_with(".png") || text.ends_with(".jpg") || text.ends_with(".bmp");
}

Result<Planes> load_picture(const std::string& path) {
  // The header first: a small file can claim gigabytes of pixels.
  Format format;
  if (stbi_info(path.c_str(), &format.width, &format.height, &format.channels) == 0) {
    return fail(QOR_DISPLAY_IMAGE_LOAD_ERROR);
  }
  if (!format.fits()) return fail(QOR_DISPLAY_IMAGE_DIMENSION_ERROR);

  const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> samples{
      stbi_load(path.c_str(), &format.width, &format.height, &format.channels, 0), stbi_image_free};
  if (!samples) return fail(QOR_DISPLAY_IMAGE_LOAD_ERROR);
  if (!format.fits()) return fail(QOR_DISPLAY_IMAGE_DIMENSION_ERROR);  // the file has changed
  if (format.channels == kGreyWithAlpha) return fail(QOR_DISPLAY_IMAGE_UNSUPPORTED_CHANNELS);
  return split_into_planes(to_bitmap(samples.get(), format));
}

}  // namespace qor
