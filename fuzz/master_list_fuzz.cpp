// The input is a master list file.
#include <cstdlib>
#include <vector>

#include <qor/handle.h>
#include <qor/master_list.h>
#include <qor/status.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> contents(data, data + size);
  FILE* const list = fmemopen(contents.data(), size, "rb");

  uint32_t offset = 0, extent = 0;
  uint8_t* certificate = nullptr;
  int32_t certificate_size = 0;
  if (icaoMlMoveToFirstCert(list, &offset, &extent) == QOR_OK) {
    size_t total = 0;
    while (icaoMlGetCurrentCertAndMoveToNext(list, &certificate, &certificate_size, offset,
                                             extent) == QOR_OK) {
      VXFree(certificate);
      total += certificate_size;
      // The sizes together may exceed neither the extent nor what the file holds after the offset.
      // With offset 40, extent 100 and a file of 120 bytes, a total of 90 passes the first test
      // but aborts on the second, since 130 is more than 120.
      if (total > extent || offset + total > size) std::abort();
    }
  }

  const uint8_t wanted[] = {0x30, 0x00};
  for (const QOR_ML_SEARCH_CRITERIA& criteria :
       {QOR_ML_SEARCH_CRITERIA{.subject = wanted, .subject_size = sizeof wanted},
        QOR_ML_SEARCH_CRITERIA{.ski = wanted, .ski_size = sizeof wanted},
        QOR_ML_SEARCH_CRITERIA{.aki = wanted, .aki_size = sizeof wanted}}) {
    // The status is ignored, so this relies on certificate being null or a new allocation after a
    // failure too.
    icaoMlFindCert(list, &criteria, &certificate, &certificate_size);
    VXFree(certificate);
  }
  icaoMlClose(list);
  return 0;
}
