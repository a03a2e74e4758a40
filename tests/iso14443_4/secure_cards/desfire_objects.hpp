// Owners for the heap objects of the host-side DESFire API.
#pragma once

#include <memory>

#include <qor/lowlevel/desfire_host.h>

namespace qor::test {

struct Release {
  void operator()(mifare_desfire_key* key) const { mifare_desfire_key_free(key); }
  void operator()(mifare_desfire_tag* tag) const { mifare_desfire_tag_free(tag); }
};

using OwnedKey = std::unique_ptr<mifare_desfire_key, Release>;
using OwnedTag = std::unique_ptr<mifare_desfire_tag, Release>;

}  // namespace qor::test
