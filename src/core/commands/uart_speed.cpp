#include "core/commands/uart_speed.hpp"

#include "core/handle.hpp"
#include "core/open/factory_speed.hpp"
#include "core/open/open.hpp"
#include "core/reset.hpp"

namespace qor {
namespace {

constexpr Command kSetSpeed{0x70};

constexpr auto kSwitchTime = 50ms;
constexpr auto kSettlingTime = 500ms;
constexpr auto kFlashCheckTime = 1s;

Status open_at_factory_speed(Reader& reader, uint32_t speed_class, uint32_t port_interface,
                             std::optional<std::string_view> port_name) {
  if (port_interface == QOR_PORT_FTDI) return open_ftdi_at_factory_speed(reader, speed_class);
  if (port_interface != QOR_PORT_TTY || !port_name) return fail(QOR_PARAMETERS_ERROR);
  return open_tty_at_factory_speed(reader, speed_class, *port_name);
}

Status restart_and_set_speed(Reader& reader, uint32_t bits_per_second) {
  QOR_CHECK(reset_and_skip_boot(reader));
  // Any answer that arrives intact will do, a refusal too.
  QOR_CHECK(reader.port().write(Intro::command(kFactoryFlashCheck, 0).bytes));
  QOR_TRY(answer, reader.read_intro());
  if (!is_sealed(answer.bytes)) return fail(QOR_COMMUNICATION_ERROR);
  pause(kFlashCheckTime);
  return set_uart_speed(reader, bits_per_second);
}

}  // namespace

Status set_uart_speed(Reader& reader, uint32_t bits_per_second) {
  const auto* const speed = std::ranges::find(kSpeeds, bits_per_second);
  if (speed == std::end(kSpeeds)) return fail(QOR_PARAMETERS_ERROR);
  // The final answer is not read: there is no telling at which speed it comes.
  QOR_CHECK(reader.begin_with_block({kSetSpeed}, Block{}.le32(bits_per_second)));
  pause(kSwitchTime);
  choose_speed(reader.handle(), static_cast<uint32_t>(speed - kSpeeds));
  QOR_CHECK(reader.port().set_speed(bits_per_second));
  static_cast<void>(set_reset_line(reader, false));
  pause(kSettlingTime);
  return {};
}

Status restore_uart_speed(Reader& reader, uint32_t speed_class, uint32_t port_interface,
                          std::optional<std::string_view> port_name) {
  close_link(reader);
  QOR_CHECK(open_at_factory_speed(reader, speed_class, port_interface, port_name));
  Status outcome = restart_and_set_speed(reader, speed_class == QOR_SPEED_1M ? 1'000'000 : 115'200);
  close_link(reader);
  return outcome;
}

Status restore_uart_speed(uint32_t speed_class, uint32_t port_interface,
                          std::optional<std::string_view> port_name) {
  QOR_HANDLE handle{};
  init_handle(handle);
  Reader reader{handle};
  return restore_uart_speed(reader, speed_class, port_interface, port_name);
}

Result<ReaderParameters> read_parameters_after_reset(Reader& reader) {
  QOR_CHECK(keep_if(reader, reset_and_skip_boot(reader)));
  QOR_CHECK(check_flash_at_factory_speed(reader));
  pause(kFlashCheckTime);
  return read_factory_parameters(reader);
}

}  // namespace qor
