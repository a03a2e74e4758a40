// MACs and ciphering of DESFire commands and answers. Without a session, bytes pass unchanged.
#pragma once

#include "iso14443_4/desfire_host/session.hpp"

namespace qor::desfire_host {

// The status byte of a card that has done as it was told.
inline constexpr uint8_t kOperationOk = 0x00;

// A message that cannot be protected as asked, or an answer that does not verify.
inline constexpr QOR_STATUS kInvalid = CARD_CRYPTO_ERROR;

// The part of a CMAC that travels.
inline constexpr size_t kCmacSize = 8;

// A communication mode and flags: the QOR_DESFIRE_* values of the public header.
using Settings = uint32_t;

constexpr uint32_t mode_of(Settings settings) { return settings & 0x0F; }

// A SAM takes its cryptograms in a chaining of its own.
enum class Peer { Card, Sam };

// Of `size` bytes with their CRC and padding.
size_t enciphered_size(const Tag& tag, size_t size, Settings settings);

// The bytes to send for a command whose first `clear` bytes are never enciphered.
Result<Bytes> protect(Tag& tag, ByteView command, size_t clear, Settings settings,
                      Peer peer = Peer::Card);

// Checks an answer (data, MAC if any, status byte) and gives its data, deciphered in place.
Result<ByteView> verify(Tag& tag, ByteSpan answer, Settings settings);

}  // namespace qor::desfire_host
