// The speed of the reader's serial line, and commands that go back to its factory speed.
#pragma once

#include <optional>

#include "core/commands/parameters.hpp"
#include "core/reader.hpp"

namespace qor {

// Changes the reader's speed and then the link's.
Status set_uart_speed(Reader& reader, uint32_t bits_per_second);

// Opens a link of its own, and leaves the handle closed whatever happens.
Status restore_uart_speed(Reader& reader, uint32_t speed_class, uint32_t port_interface,
                          std::optional<std::string_view> port_name);
// The same on a temporary handle.
Status restore_uart_speed(uint32_t speed_class, uint32_t port_interface,
                          std::optional<std::string_view> port_name);

// Resets the reader first, and closes the link when it does not start.
Result<ReaderParameters> read_parameters_after_reset(Reader& reader);

}  // namespace qor
