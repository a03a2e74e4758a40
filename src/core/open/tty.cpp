/*
 * Opens a reader behind a tty, either at a given path or by trying the listed ports until one
 * answers. The link comes first: the old one is closed, the arguments are checked, and a new
 * descriptor goes into the handle. Bring-up follows under a short read time-out, which gives way
 * to a longer one once the firmware has answered.
 */
#include "core/open/tty.hpp"

#include "base/text.hpp"
#include "core/commands/controller.hpp"
#include "core/handle.hpp"
#include "core/open/open.hpp"
#include "link/tty.hpp"

namespace qor {
namespace {

Status open_path(Reader& reader, std::string_view path, uint32_t speed_class) {
  QOR_HANDLE& handle = reader.handle();
  // The fallback index is one below the class: class 2 gives index 1.
  QOR_CHECK(open_tty_link(reader, path, custom_speed_or(handle, speed_class - 1)));
  QOR_CHECK(reader.port().set_timeout(250ms));
  if (handle.reset_on_open != UNIT_OPEN_RESET_DISABLE) {
    handle.netro_reader = read_controller_serial_number(reader).has_value();
  }
  // A probe without a full answer may leave bytes behind, and bring_up() would meet them in front
  // of its own answer.
  QOR_CHECK(reader.port().purge());
  handle.open_speed_class = low_byte(speed_class);
  QOR_CHECK(keep_if(reader, bring_up(reader)));
  return reader.port().set_timeout(1500ms);
}

}  // namespace

Status open_tty_link(Reader& reader, std::string_view path, uint32_t speed_index) {
  QOR_HANDLE& handle = reader.handle();
  close_link(reader);
  if (speed_index >= std::size(kSpeeds) || !copy_text(path, handle.port_name)) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  handle.comm.use = USE_SERIAL;
  choose_speed(handle, speed_index);
  Descriptor port = tty::open(handle.port_name, handle.baudrate);
  if (!port) return fail(QOR_READER_OPENING_ERROR);
  adopt_descriptor(handle, handle.fd, std::move(port));
  handle.opened = 1;
  return {};
}

Status open_tty_reader(Reader& reader, std::string_view name, uint32_t speed_class) {
  if (!is_serial_speed_class(speed_class)) return fail(QOR_PARAMETERS_ERROR);
  if (!name.empty() && !is_reader_serial(name)) return open_path(reader, name, speed_class);

  close_link(reader);
  return open_first_confirmed(reader, tty::list_ports(), name, [&](const std::string& path) {
    return open_path(reader, path, speed_class);
  });
}

}  // namespace qor
