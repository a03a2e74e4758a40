// The in-place buffers of <qor/lowlevel/desfire_crypto.h>.
#pragma once

#include <sys/types.h>

#include "iso14443_4/desfire_host/byte_strings.hpp"
#include "iso14443_4/desfire_host/chaining.hpp"
#include "iso14443_4/desfire_host/crc.hpp"
#include "iso14443_4/desfire_host/secure_messaging.hpp"

namespace qor::desfire_host::api {

struct Ciphering {
  Peer peer;
  Direction direction;
  Operation operation;
};

void cipher_block(const Key& key, ByteSpan iv, ByteSpan block, Ciphering how);
// The tag stands in for a missing key or IV.
void cipher_blocks(Tag* tag, const Key* key, ByteSpan iv, ByteSpan data, Ciphering how);

// The last four bytes of `buffer` get the CRC of those before them.
void append_crc32(ByteSpan buffer);

// Each gives `data` itself or the tag's work buffer, or null with a length of -1.
uint8_t* preprocess(Tag& tag, ByteSpan data, ssize_t& length, size_t clear, Settings settings,
                    Peer peer);
uint8_t* postprocess(Tag& tag, ByteSpan data, ssize_t& length, Settings settings);

}  // namespace qor::desfire_host::api
