/*
 * Opens a link at the factory speed and resets the reader, so that it starts up at the speed the
 * link already has. Success means that four boot bytes arrived, and a failure after opening closes
 * the link.
 */
#include "core/open/factory_speed.hpp"

#include "core/handle.hpp"
#include "core/open/ftdi.hpp"
#include "core/open/open.hpp"
#include "core/open/tty.hpp"
#include "core/reset.hpp"

namespace qor {
namespace {

constexpr size_t kBootSequenceSize = 4;

uint32_t factory_speed_index(uint32_t speed_class) { return speed_class == QOR_SPEED_1M ? 0 : 1; }

// Only a missing boot sequence leads to the second polarity; a pulse that fails ends the attempt.
// The mode stays on the handle, so later resets use the one that worked.
Status reset_with_either_polarity(Reader& reader) {
  QOR_CHECK(pulse_reset_line(reader));
  if (reader.port().read(kBootSequenceSize)) return {};
  reader.handle().comm.rts = READER_ACTIVE_ON_RTS_HIGH;
  return reset_and_skip_boot(reader);
}

}  // namespace

Status reset_and_skip_boot(Reader& reader) {
  QOR_CHECK(pulse_reset_line(reader));
  return status_of(reader.port().read(kBootSequenceSize));
}

Status open_tty_at_factory_speed(Reader& reader, uint32_t speed_class, std::string_view path) {
  reader.handle().open_speed_class = low_byte(speed_class);
  reader.handle().br_custom = kNoSpeedChosen;
  QOR_CHECK(open_tty_link(reader, path, factory_speed_index(speed_class)));
  return keep_if(reader, reset_with_either_polarity(reader));
}

Status open_ftdi_at_factory_speed(Reader& reader, uint32_t speed_class) {
  reader.handle().open_speed_class = low_byte(speed_class);
  QOR_CHECK(open_ftdi_link(reader, 0, factory_speed_index(speed_class), 1500ms));
  return keep_if(reader, reset_with_either_polarity(reader));
}

}  // namespace qor
