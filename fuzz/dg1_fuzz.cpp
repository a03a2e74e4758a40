// Any bytes as EF.DG1. There is a text exactly when the call succeeds.
#include <cstdlib>

#include <qor/handle.h>
#include <qor/status.h>
#include <qor/travel_document.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char* text = nullptr;
  const QOR_STATUS status = MRTDParseDG1ToHeap(&text, nullptr, data, static_cast<uint32_t>(size));
  if ((status == QOR_OK) != (text != nullptr)) std::abort();
  VXFree(text);
  return 0;
}
