// The MIFARE exports whose outputs mean something after a failure too.
#pragma once

#include "card/mifare/linear.hpp"
#include "card/mifare/trailer.hpp"
#include "card/mifare/value.hpp"

namespace qor::mifare::api {

Status deliver(const Reply& reply, ByteSpan data);
Status deliver(const Result<Value>& value, int32_t& amount, uint8_t& value_address);
Status deliver(const FormatOutcome& outcome, uint8_t& sectors);

Status read_linear(Reader& reader, const Key& key, Command code, uint16_t address, ByteSpan data,
                   uint16_t& done);
Status write_linear(Reader& reader, const Key& key, uint16_t address, ByteView data,
                    uint16_t& done);

// For callers that build the intro and the command block themselves. The first two leave the
// reader's final intro in place of the caller's.
using IntroBuffer = std::span<uint8_t, 7>;

Status read_block_prebuilt(Reader& reader, IntroBuffer intro, ByteView block, ByteSpan data);
Status write_block_prebuilt(Reader& reader, IntroBuffer intro, ByteView prefix, ByteView payload);
Status read_linear_prebuilt(Reader& reader, FixedView<7> intro, ByteView block, uint16_t address,
                            ByteSpan data, uint16_t& done);
Status write_linear_prebuilt(Reader& reader, FixedView<7> intro, ByteView key, uint16_t address,
                             ByteView data, uint16_t& done);

}  // namespace qor::mifare::api
