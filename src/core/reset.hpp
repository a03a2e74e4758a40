// The reader's reset line (RTS, or a GPIO pin), and the bytes that it sends when it starts.
#pragma once

#include "core/reader.hpp"

namespace qor {

enum class BootStage { Loader, Firmware };

// Decides the line's polarity and stores it in the handle.
bool update_reset_polarity(QOR_HANDLE& handle);
// A reset is the step from low to high.
Status set_reset_line(Reader& reader, bool high);
Status pulse_reset_line(Reader& reader);
Status await_boot(Reader& reader, BootStage stage);
Status await_boot_loader(Reader& reader, bool reset_first);

// Resets by whichever way the reader has, and waits until it has started.
Status reset_reader(Reader& reader);
// And then until it answers.
Status reset_and_confirm(Reader& reader);
// By a command instead of the line.
Status restart_reader(Reader& reader);

// Whether a working firmware answers.
Status probe_firmware(Reader& reader);
// Reads the serial-number text into the handle.
Status probe_serial_text(Reader& reader);

// Up to `count` tries; the last one's status.
template <class Try>
Status attempt(int count, Try one_try) {
  Status status = one_try();
  while (!status && --count > 0) status = one_try();
  return status;
}

}  // namespace qor
