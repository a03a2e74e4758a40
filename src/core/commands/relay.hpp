// The lock, the relay and the digital lines of the Tmb series.
#pragma once

#include "core/reader.hpp"

namespace qor {

Status set_lock_on(Reader& reader, uint16_t value);
Status set_relay(Reader& reader, uint8_t state);
// Bytes 0 to 3 and byte 5 of the control block. The others are always 0.
Status control_outputs(Reader& reader, const ByteArray<4>& first_bytes, uint8_t byte5);

Result<ByteArray<3>> read_io_state(Reader& reader);
Result<uint8_t> read_input_state(Reader& reader, uint8_t input);

}  // namespace qor
