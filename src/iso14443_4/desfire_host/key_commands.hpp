// Authentication and key management of a DESFire card, done by the host. The reader's block channel
// must have been started. outcome.hpp turns these results into the numbers of the C API.
#pragma once

#include "iso14443_4/desfire_host/exchange.hpp"

namespace qor::desfire_host {

enum class Authentication : uint8_t { Legacy = 0x0A, Iso = 0x1A, Aes = 0xAA };

// The card's "authentication error", to the request for a challenge and to our response.
inline constexpr QOR_STATUS kChallengeRefused = 1000;
inline constexpr QOR_STATUS kResponseRefused = 1001;

Status desfire_authenticate(Reader& reader, Tag& tag, Authentication command, uint8_t key_no,
                            const Key& key);
// With the usual command for the key's type.
Status authenticate(Reader& reader, Tag& tag, uint8_t key_no, const Key& key);

struct KeySettings {
  uint8_t settings;
  uint8_t max_keys;
};

Result<KeySettings> get_key_settings(Reader& reader, Tag& tag);
Result<uint8_t> get_key_version(Reader& reader, Tag& tag, uint8_t key_no);

// `old_key` matters for a key other than the session's own; none stands for zeros.
Status change_key(Reader& reader, Tag& tag, uint8_t key_no, const Key& new_key,
                  const Key* old_key = nullptr);

}  // namespace qor::desfire_host
