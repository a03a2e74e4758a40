// Any bytes as EF.COM. The tag list lies inside them.
#include <cstdlib>

#include <qor/status.h>
#include <qor/travel_document.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* tags = nullptr;
  uint8_t count = 0;
  if (MRTDGetDGTagListFromCOM(data, static_cast<uint32_t>(size), &tags, &count) != QOR_OK) return 0;
  if (tags < data || tags + count > data + size) std::abort();
  for (uint8_t i = 0; i < count; ++i) MRTDGetDgName(tags[i]);
  return 0;
}
