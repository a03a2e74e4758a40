// A Wi-Fi credential, in the attributes of Wi-Fi Simple Configuration.
#pragma once

#include "ndef/typed/fields.hpp"

namespace qor::ndef {

// `authentication` is a QOR_WIFI_AUTHENTICATION, and `encryption` a QOR_WIFI_ENCRYPTION.
Result<TypedRecord> compose_wifi(std::string_view ssid, uint8_t authentication, uint8_t encryption,
                                 std::string_view key);

// Views into the payload, and the names of the two methods. What is absent or unknown is empty.
struct WifiCredential {
  std::string_view ssid, authentication, encryption, key;
};
WifiCredential split_wifi(ByteView payload);

}  // namespace qor::ndef
