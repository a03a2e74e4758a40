// A card's originality signature together with the UID that it signs. The UID is read first, and
// reaches the caller whatever becomes of the signature.
#pragma once

#include "card/signature.hpp"
#include "desfire/key.hpp"

namespace qor::desfire {

Result<CardSignature> read_open_signature(Reader& reader, ByteSpan uid);

// For a card that shows a random ID until it has been authenticated to.
Result<CardSignature> read_private_signature(Reader& reader, const Key& key, uint32_t aid,
                                             uint8_t key_number, ByteSpan uid);

}  // namespace qor::desfire
