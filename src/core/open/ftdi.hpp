#pragma once

#include <string>
#include <variant>

#include "core/reader.hpp"

namespace qor {

// A bridge by its place on the bus when it is opened, or by its serial number.
using BridgeChoice = std::variant<int, std::string>;

// The link alone; the handle's port_name is the serial number of the bridge that was opened.
// QOR_READER_OPENING_ERROR when the bridge cannot be opened, and QOR_CAN_NOT_OPEN_READER when it
// cannot be configured.
Status open_ftdi_link(Reader& reader, const BridgeChoice& bridge, uint32_t speed_index,
                      Milliseconds read_timeout);

// The index that the bridge with this serial number has now.
Result<int> find_ftdi_index(std::string_view serial);

// `name` is the bridge's serial number, the reader's, or empty for the first bridge with a reader.
Status open_ftdi_reader(Reader& reader, std::string_view name, uint32_t speed_class);

// The reader on one bridge: at one speed, at the speed of a class, or at whichever works.
Status open_bridge_at_speed(Reader reader, const BridgeChoice& bridge, uint32_t speed_index);
Status open_bridge_in_class(Reader reader, const BridgeChoice& bridge, uint32_t speed_class);
Status open_bridge_at_any_speed(Reader reader, const BridgeChoice& bridge);

// For firmware tools: resets each bridge at each speed until a boot sequence comes. 0, 1 when none
// came, or -4 when the reader then would not tell its type.
int find_booting_reader(Reader& reader, bool stay_in_boot_loader);

}  // namespace qor
