// A networked reader has two processors: the reader proper and its network controller. Each keeps
// a password, a clock and an EEPROM, and is asked about them in the same way under its own codes.
#pragma once

#include "core/frame.hpp"

namespace qor {

using Password = FixedView<8>;

struct Chip {
  Command change_password;
  Command get_time;
  Command set_time;
  Command read_eeprom;
  Command write_eeprom;
};

inline constexpr Chip kReaderChip{
    .change_password = Command{0x33},
    .get_time = Command{0x31},
    .set_time = Command{0x32},
    .read_eeprom = Command{0x34},
    .write_eeprom = Command{0x35},
};

inline constexpr Chip kControllerChip{
    .change_password = Command{0xFA},
    .get_time = Command{0xF6},
    .set_time = Command{0xF5},
    .read_eeprom = Command{0xF7},
    .write_eeprom = Command{0xFB},
};

}  // namespace qor
