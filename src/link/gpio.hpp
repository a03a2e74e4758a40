// The GPIO line that resets a reader on a Raspberry Pi's UART.
#pragma once

#include <string_view>

namespace qor::gpio {

inline constexpr int kResetPin = 23;

// Runs "pinctrl set PIN OPERATION...", without a shell. False unless it ran and succeeded.
bool run_pinctrl(int pin, std::string_view operation);

// The same pin through sysfs. The files stay open, for the whole process, until close_files().
// Exports the pin and sets it: 0, or the step that failed (1 export, 2 direction, 3 value).
int export_and_set(bool high);
// As that for a pin not yet exported; afterwards 0 or -1.
int set(bool high);
void close_files();

}  // namespace qor::gpio
