// The counters, version and tamper status of Ultralight and NTAG tags.
#pragma once

#include <qor/tag_queries.h>

#include "core/reader.hpp"

namespace qor {

inline constexpr uint8_t kNfcCounter = 2;

// `password` has the size that QOR_COUNTER_PASSWORD_SIZE gives for the mode.
Result<uint32_t> read_counter(Reader& reader, uint8_t counter, uint8_t mode = 0,
                              ByteView password = {});
Status increment_counter(Reader& reader, uint8_t counter, uint32_t increment);

// Zeros on failure.
Status read_tag_version(Reader& reader, ByteSpan version);
QOR_T2T_VERSION parse_tag_version(FixedView<8> version);

struct TamperStatus {
  ByteArray<4> message;
  uint8_t status;
};
Result<TamperStatus> read_tamper_status(Reader& reader);

}  // namespace qor
