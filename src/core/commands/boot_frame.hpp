// The boot protocol of the Tmb series' controller. It works in the exported buffers of
// <qor/lowlevel/boot_frame.h>, so only one thread may use it at a time.
#pragma once

#include "core/reader.hpp"

namespace qor {

// Codes OutputData into OutputFrame.
void code_boot_frame(uint8_t type);

// True when the controller, on an FTDI link, has echoed the frame.
bool send_boot_command(Reader& reader, uint8_t command, uint8_t type, uint8_t value);

}  // namespace qor
