// Any bytes as the data objects of a travel document's response. Its chip knows the session keys,
// so the MAC is made right, and the fuzzer gets past it.
#include <cstdlib>

#include <qor/lowlevel/bac.h>
#include <qor/status.h>

#include "support/data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qor::test;
  const Data key = counting(16);
  const Data objects = copy({data, size});
  const Data covered = Data(8) + objects;
  Data mac(8);
  mrtd_crypto_mac_padding(covered.data(), mac.data(), static_cast<uint32_t>(covered.size()),
                          key.data());

  const Data response = objects + Data{0x8E, 0x08} + mac + Data{0x90, 0x00};
  Data plain(response.size());
  uint32_t length = 0;
  const QOR_STATUS status = mrtd_bac_decrypt_response(response.data(), plain.data(),
                                                      static_cast<uint32_t>(response.size()),
                                                      &length, key.data(), key.data(), 0);
  if (status == QOR_OK && slice(objects, size - 4, 4) != Data{0x99, 0x02, 0x90, 0x00}) std::abort();
  return 0;
}
