// What the host remembers about a card between commands.
#pragma once

#include <qor/lowlevel/desfire_host.h>

#include "iso14443_4/desfire_host/key.hpp"

namespace qor::desfire_host {

// Its fields are public in the C API. Only this file changes the two that own memory.
using Tag = mifare_desfire_tag;

enum class Scheme : uint32_t {
  Legacy = QOR_DESFIRE_SCHEME_LEGACY,  // CRC_A and 4-byte MACs; each message starts from a zero IV
  New = QOR_DESFIRE_SCHEME_NEW,        // CRC-32 and CMACs on one running IV
};

inline Scheme scheme_of(const Tag& tag) {
  return tag.authentication_scheme == QOR_DESFIRE_SCHEME_LEGACY ? Scheme::Legacy : Scheme::New;
}

void begin_session(Tag& tag, uint8_t key_no, Key session_key);
void end_session(Tag& tag);

// Where the next message of the session starts its chain.
ByteSpan next_iv(Tag& tag);

// The tag's work buffer, grown to hold `size` bytes if need be. It keeps its contents.
uint8_t* reserve_buffer(Tag& tag, size_t size);

// A Tag that releases what it owns.
struct Session : Tag {
  Session() : Tag() {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();
};

}  // namespace qor::desfire_host
