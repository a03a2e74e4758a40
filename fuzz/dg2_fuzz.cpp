// Any bytes as EF.DG2. The image lies inside them, and is of a known type.
#include <cstdlib>

#include <qor/status.h>
#include <qor/travel_document.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* image = nullptr;
  uint32_t length = 0;
  int32_t type = QOR_IMAGE_NONE;
  if (MRTDGetImageFromDG2(data, static_cast<uint32_t>(size), &image, &length, &type) != QOR_OK)
    return 0;
  if (image < data || image + length > data + size) std::abort();
  if (type != QOR_IMAGE_JPEG && type != QOR_IMAGE_JPEG2000) std::abort();
  return 0;
}
