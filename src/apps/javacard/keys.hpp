// Importing, generating and deleting the key pairs of the PKI applet.
#pragma once

#include "core/reader.hpp"

namespace qor::javacard {

struct KeyRequest {
  uint8_t type;  // a QOR_JC_KEY_TYPE
  uint8_t index;
  uint16_t bits;
  ByteView params;  // for EC: the flag byte, and for generation the domain parameters after it
};

Status check_key_index(uint8_t index);

// Reads no more of `key` than the request calls for.
Status put_private_key(Reader& reader, const KeyRequest& request, ByteView key);
Status generate_key_pair(Reader& reader, const KeyRequest& request, uint8_t designator);

Status delete_rsa_key_pair(Reader& reader, uint8_t index);
Status delete_ec_key_pair(Reader& reader, uint8_t index);

}  // namespace qor::javacard
