#include "core/commands/controller.hpp"

#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kGetSerialNumber{0xE7};
constexpr Command kPower{0xE8};
constexpr Command kGetVersion{0xE9};
constexpr Command kSetIo{0xF3};
constexpr Command kGetIo{0xF4};
constexpr Command kSetDisplay{0xF8};
constexpr Command kRoute{0xF9};

// First parameters of kPower.
constexpr uint8_t kWifi = 0xFE;
constexpr uint8_t kTurnOff = 0xFF;

// First parameters of kRoute that are not a reader's number.
constexpr uint8_t kReset = 0x00;
constexpr uint8_t kListReaders = 0xFE;

Status route(Reader& reader, uint8_t number, bool for_session) {
  if (number == kReset) return fail(QOR_PARAMETERS_ERROR);
  return status_of(reader.command({kRoute, number, for_session}));
}

}  // namespace

Result<uint32_t> read_controller_serial_number(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetSerialNumber}));
  return answer.fields().le32();
}

Result<ByteArray<3>> read_controller_version(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetVersion}));
  return answer.fields().array<3>();
}

Status reset_through_controller(Reader& reader) {
  return status_of(reader.command({kRoute, kReset}));
}

Status turn_controller_off(Reader& reader) { return status_of(reader.command({kPower, kTurnOff})); }

Status switch_wifi(Reader& reader, bool on) {
  return status_of(reader.command({kPower, kWifi, on}));
}

Status set_transparent_reader(Reader& reader, uint8_t number) {
  return route(reader, number, false);
}

Status set_transparent_session(Reader& reader, uint8_t number) {
  return route(reader, number, true);
}

Result<uint8_t> read_transparent_readers(Reader& reader) {
  QOR_TRY(intro, reader.command({kRoute, kListReaders}));
  return intro.val0();
}

Result<ByteArray<6>> read_controller_io(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetIo}));
  return answer.fields().array<6>();
}

Status write_controller_io(Reader& reader, uint8_t first, uint8_t second) {
  return status_of(reader.command({kSetIo, first, second}));
}

Status write_controller_display(Reader& reader, ByteView data, uint16_t value) {
  return reader.send(word_request(kSetDisplay, value), data, Final::Strict);
}

}  // namespace qor
