// Creating and deleting applications.
#pragma once

#include "desfire/exchange.hpp"

namespace qor::desfire {

struct NewApplication {
  uint32_t aid;
  uint8_t key_type;  // of the application's own keys
  uint8_t key_settings;
  uint8_t key_count;
  uint16_t iso_file_id = 0;  // 0: none
  ByteView df_name = {};
  bool ascd = false;
};

Result<Report> create_application(Reader& reader, const Key& key,
                                  const NewApplication& application);

// `key` is the card's master key, or else the application's own.
Result<Report> delete_application(Reader& reader, const Key& key, uint32_t aid,
                                  bool by_application_master);

}  // namespace qor::desfire
