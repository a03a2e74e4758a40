#include "core/reset.hpp"

#include "base/text.hpp"
#include "core/commands/controller.hpp"
#include "core/commands/identity.hpp"
#include "core/handle.hpp"
#include "link/ftdi.hpp"
#include "link/gpio.hpp"

namespace qor {
namespace {

constexpr Command kSoftRestart{0x30};

constexpr QOR_STATUS kGpioHighFailed = 0x1111;
constexpr QOR_STATUS kGpioLowFailed = 0x1112;

constexpr uint32_t kBootSequences[] = {0x035555BB, 0x00035555};

// The start of a boot sequence is easily lost while the line settles, so its stray bytes count too.
bool is_boot_byte(uint8_t byte, BootStage stage) {
  return stage == BootStage::Firmware ? byte == 0xBB : byte == 0x03 || byte == 0x55;
}

// A reader starts at the speed of its class, whatever speed it has been set to.
bool link_hears_boot(const QOR_HANDLE& handle) {
  const uint32_t speed_class = handle.open_speed_class;
  return handle.br_custom == kNoSpeedChosen ||
         (speed_class >= 1 && speed_class <= 3 && handle.baudrate == kSpeeds[speed_class - 1]);
}

}  // namespace

bool update_reset_polarity(QOR_HANDLE& handle) {
  bool inverted = handle.comm.rts == READER_ACTIVE_ON_RTS_LOW;
  if (handle.gpio_reset) {
    inverted = false;
  } else if (handle.comm.use == USE_FTDI) {
    inverted = ftdi::rts_inverted(handle.ftHandle).value_or(handle.comm.RTS_inverted != 0);
  }
  handle.comm.RTS_inverted = inverted;
  return inverted;
}

Status set_reset_line(Reader& reader, bool high) {
  const bool inverted = update_reset_polarity(reader.handle());
  if (!reader.handle().gpio_reset) return reader.port().set_rts(high != inverted);
  if (gpio::run_pinctrl(gpio::kResetPin, high ? "op dl" : "op dh")) return {};
  return fail(high ? kGpioHighFailed : kGpioLowFailed);
}

Status pulse_reset_line(Reader& reader) {
  static_cast<void>(reader.port().purge());
  Status held = set_reset_line(reader, false);
  pause(30ms);
  QOR_CHECK(set_reset_line(reader, true));
  pause(5ms);
  return held;
}

Status await_boot(Reader& reader, BootStage stage) {
  Port port = reader.port();
  static_cast<void>(port.set_timeout(250ms));
  const Deadline deadline{std::exchange(reader.handle().boot_seen, 1) ? 200ms : 300ms};
  uint32_t last_four = ~0U;
  while (!deadline.passed()) {
    QOR_TRY(waiting, port.available());
    const Bytes bytes = port.read(waiting >= 4 ? 4 : std::min(waiting, 1U)).value_or(Bytes{});
    for (const uint8_t byte : bytes) last_four = last_four << 8 | byte;
    if (std::ranges::count(kBootSequences, last_four) != 0) return {};
    if (bytes.size() == 1 && is_boot_byte(bytes[0], stage)) return {};
    if (bytes.empty()) pause(1ms);
  }
  return fail(QOR_TIMEOUT_ERR);
}

Status await_boot_loader(Reader& reader, bool reset_first) {
  if (reset_first) {
    QOR_CHECK(pulse_reset_line(reader));
    pause(1ms);
  }
  return await_boot(reader, BootStage::Loader);
}

Status reset_reader(Reader& reader) {
  if (reader.handle().netro_reader) return reset_through_controller(reader);
  QOR_CHECK(pulse_reset_line(reader));
  if (link_hears_boot(reader.handle())) {
    QOR_CHECK(await_boot(reader, BootStage::Firmware));
  } else {
    static_cast<void>(reader.port().purge());
  }
  pause(80ms);
  return {};
}

Status reset_and_confirm(Reader& reader) {
  QOR_CHECK(reset_reader(reader));
  static_cast<void>(reader.port().set_timeout(50ms));
  Status answered = attempt(10, [&] { return probe_serial_text(reader); });
  static_cast<void>(reader.port().set_timeout(1000ms));
  return answered;
}

Status restart_reader(Reader& reader) { return status_of(reader.command({kSoftRestart})); }

Status probe_firmware(Reader& reader) {
  if (reader.handle().reset_on_open == UNIT_OPEN_RESET_ONLY) return {};
  QOR_TRY(version, read_firmware_version(reader));
  if (version.major != 1 && version.minor != 1) return {};
  // Not the working firmware yet: give it time before the next try.
  static_cast<void>(reader.port().set_timeout(500ms));
  pause(100ms);
  return fail(QOR_COMMUNICATION_ERROR);
}

Status probe_serial_text(Reader& reader) {
  const auto text = read_serial_text(reader);
  if (text) copy_text(as_text(*text), reader.handle().serial_description);
  static_cast<void>(reader.port().purge());
  return status_of(text);
}

}  // namespace qor
