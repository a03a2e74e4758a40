// The two exchanges that carry every command on a single block. The command block is a 4-byte
// address field, the caller's key if there is one, and what is to be written.
#pragma once

#include "card/mifare/key.hpp"
#include "core/reader.hpp"

namespace qor::mifare {

inline constexpr size_t kAddressFieldSize = 4;
using AddressField = ByteArray<kAddressFieldSize>;

// How the reader ended a command. An error intro can still carry a count, or data.
struct Reply {
  Status status;
  Intro intro{};    // zeros if none came
  Bytes data = {};  // of a read that succeeded, or that ended in QOR_VALUE_BLOCK_ADDR_INVALID
};

Reply read_exchange(Reader& reader, Request request, ByteView block, size_t size);
Reply write_exchange(Reader& reader, Request request, ByteView block);

// The same, with the command built from its parts.
Reply read_from_card(Reader& reader, const Key& key, Command code, AddressField address,
                     size_t size);
Reply write_to_card(Reader& reader, const Key& key, Command code, AddressField address,
                    ByteView payload);

// The block that `intro` announces, which must have exactly `size` bytes of data.
Result<Bytes> read_exact_block(Reader& reader, const Intro& intro, size_t size);

}  // namespace qor::mifare
