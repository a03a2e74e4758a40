// The ESP32 controller of a networked reader. For its password, clock and EEPROM see chip.hpp.
#pragma once

#include "core/reader.hpp"

namespace qor {

Result<uint32_t> read_controller_serial_number(Reader& reader);
Result<ByteArray<3>> read_controller_version(Reader& reader);

Status reset_through_controller(Reader& reader);
Status turn_controller_off(Reader& reader);
Status switch_wifi(Reader& reader, bool on);

// Which reader the controller passes commands on to. Numbers start at 1.
Status set_transparent_reader(Reader& reader, uint8_t number);
Status set_transparent_session(Reader& reader, uint8_t number);
Result<uint8_t> read_transparent_readers(Reader& reader);

Result<ByteArray<6>> read_controller_io(Reader& reader);
Status write_controller_io(Reader& reader, uint8_t first, uint8_t second);
Status write_controller_display(Reader& reader, ByteView data, uint16_t value);

}  // namespace qor
