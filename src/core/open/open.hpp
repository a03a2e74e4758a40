// Opening a reader: choosing a link, a speed and a reset policy, and confirming that it answers.
// Every opener closes the handle's earlier link first, and leaves it closed on failure.
#pragma once

#include <functional>
#include <optional>

#include <qor/open.h>

#include "core/handle.hpp"
#include "core/reader.hpp"

namespace qor {

struct OpenOptions {
  uint32_t speed_class = QOR_SPEED_AUTO;
  std::optional<std::string_view> port_name;  // discovery tells none from empty
  uint32_t port_interface = QOR_PORT_AUTO;
  std::optional<std::string_view> argument;
};

Status open_reader(Reader& reader, const OpenOptions& options);

// A tty, an FTDI bridge or either (QOR_PORT_AUTO), at one speed class or at each in turn.
Status open_local(Reader& reader, std::string_view name, uint32_t speed_class, uint32_t port_kind);

// UDP, or else TCP, without a reset.
Status open_networked(Reader& reader, std::string_view address);

// For the openers of each kind of link:

void close_link(Reader& reader);
// Closes the reader's link, opens on a cleared handle, and only then puts that in the reader's
// place.
Status open_afresh(Reader& reader, const std::function<Status(Reader&)>& open);
// Closes the link unless `outcome` is a success.
Status keep_if(Reader& reader, Status outcome);
// Resets as the handle's policy says, and probes the firmware.
Status bring_up(Reader& reader);
Status confirm_firmware(Reader& reader);
// Whether a port name is really a reader's serial number, and whether this is that reader.
bool is_reader_serial(std::string_view name);
Status confirm_serial(Reader& reader, std::string_view serial);

// The first candidate that opens and, unless `serial` is empty, is the reader with that serial
// number. Without one, a failure is that of the last try.
template <class Candidates, class Open>
Status open_first_confirmed(Reader& reader, const Candidates& candidates, std::string_view serial,
                            Open open) {
  Status opened = fail(QOR_READER_OPENING_ERROR);
  for (const auto& candidate : candidates) {
    forget_device(reader.handle());
    opened = open(candidate);
    if (opened && !serial.empty()) opened = keep_if(reader, confirm_serial(reader, serial));
    if (opened) return {};
  }
  return serial.empty() ? opened : fail(QOR_READER_OPENING_ERROR);
}

constexpr bool is_serial_speed_class(uint32_t speed_class) {
  return speed_class >= QOR_SPEED_1M && speed_class <= QOR_SPEED_250K;
}

}  // namespace qor
