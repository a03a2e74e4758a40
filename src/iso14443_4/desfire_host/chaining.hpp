// The ways in which DESFire chains cipher blocks.
#pragma once

#include "iso14443_4/desfire_host/key.hpp"

namespace qor::desfire_host {

// Sending XORs the IV in before the cipher and receiving after it. Send with Encipher is CBC
// encryption, and Receive with Decipher its inverse. First-generation cards can only encipher, so
// the host sends to them with Decipher.
enum class Direction : uint32_t { Send, Receive };
enum class Operation : uint32_t { Encipher, Decipher };

// Ciphers the whole blocks of `data` in place. The first block of `iv` carries the chain on.
void chain_blocks(const Key& key, ByteSpan iv, ByteSpan data, Direction direction,
                  Operation operation);

// For a SAM in its delivery state: DES is true CBC, and the other ciphers take each block alone.
void chain_blocks_for_sam(const Key& key, ByteSpan iv, ByteSpan data, Operation operation);

// Rounded up to whole blocks, and never less than one.
size_t padded_size(size_t size, size_t block_size);

}  // namespace qor::desfire_host
