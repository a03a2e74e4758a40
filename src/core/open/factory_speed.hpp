// Reaches a reader whose speed has been changed: after a reset it starts at its factory speed.
#pragma once

#include "core/reader.hpp"

namespace qor {

// Pulses the reset line and reads the boot sequence, without looking at it.
Status reset_and_skip_boot(Reader& reader);

// Speed class 1 is 1,000,000 bit/s, any other 115,200. The handle is left closed on failure.
Status open_tty_at_factory_speed(Reader& reader, uint32_t speed_class, std::string_view path);
// The first FTDI bridge.
Status open_ftdi_at_factory_speed(Reader& reader, uint32_t speed_class);

}  // namespace qor
