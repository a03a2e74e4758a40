// A card's user memory as one run of bytes from address 0. The reader leaves out what is not user
// memory (block 0, the trailers, a Type 2 tag's first four pages) and authenticates as it goes.
#pragma once

#include "card/mifare/key.hpp"
#include "core/reader.hpp"

namespace qor::mifare {

Result<Bytes> read_linear(Reader& reader, const Key& key, uint16_t address, uint16_t length);
// After a failure, the card keeps what had been written.
Status write_linear(Reader& reader, const Key& key, uint16_t address, ByteView data);

// The same for those who need to know how far a transfer got:

inline constexpr Command kLinearRead{0x14};
inline constexpr Command kLinearWrite{0x15};
inline constexpr Command kRawLinearRead{0x45};

// Fills `buffer`. `done` counts the bytes at its start that are good, whatever the outcome.
Status read_chunks(Reader& reader, KeyedCommand command, uint16_t address, ByteSpan buffer,
                   uint16_t& done);
Status write_chunks(Reader& reader, KeyedCommand command, uint16_t address, ByteView data,
                    uint16_t& done);

}  // namespace qor::mifare
