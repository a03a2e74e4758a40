// The heap objects and output parameters of <qor/lowlevel/desfire_host.h>.
#pragma once

#include <cerrno>

#include "iso14443_4/desfire_host/card_commands.hpp"
#include "iso14443_4/desfire_host/key_commands.hpp"
#include "iso14443_4/desfire_host/outcome.hpp"

namespace qor::desfire_host::api {

inline mifare_desfire_key* new_key(Key key) { return new mifare_desfire_key{std::move(key)}; }
inline void free_key(mifare_desfire_key* key) { delete key; }

inline Tag* new_tag() { return new Session; }
inline void free_tag(Tag* tag) { delete static_cast<Session*>(tag); }

// From malloc(). Null with errno EINVAL for a number that is out of range.
mifare_desfire_aid* new_aid(uint32_t aid);
mifare_desfire_aid* new_mad_aid(uint16_t mad_aid, uint8_t n);
void free_aids(mifare_desfire_aid** aids);

inline uint32_t number_of(const mifare_desfire_aid* aid) {
  return aid ? little_endian(aid->bytes) : 0;
}

int read_key_settings(Reader& reader, Tag& tag, uint8_t* settings, uint8_t* max_keys);
int read_key_version(Reader& reader, Tag& tag, uint8_t key_no, uint8_t& version);
int read_card_uid(Reader& reader, Tag& tag, std::span<uint8_t, 8> uid);
int write_outcome(const Result<size_t>& written);

}  // namespace qor::desfire_host::api
