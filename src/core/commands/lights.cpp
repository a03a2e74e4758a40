#include "core/commands/lights.hpp"

#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kLed{0x6E};
constexpr Command kLight{0x71};
constexpr Command kSetData{0x72};
constexpr Command kSetIntensity{0x74};
constexpr Command kGetIntensity{0x75};

// The first parameter of kLed, unless it switches the green LED, and then the second.
constexpr uint8_t kInternalLight = 2;
constexpr uint8_t kInternalOn = 1;
constexpr uint8_t kInternalOff = 2;

// Second parameters of kLight.
constexpr uint8_t kRgbOn = 0xC5;
constexpr uint8_t kExternalOff = 0xE0;
constexpr uint8_t kExternalOn = 0xE5;

constexpr uint16_t kMaxLightValue = 2000;

Status send_light(Reader& reader, uint8_t mode, Colour colour, ByteView details) {
  return reader.send(
      {kLight, mode, mode != kLightOff ? kRgbOn : uint8_t{0}},
      Block{}.bytes({colour.red, colour.green, colour.blue, colour.fourth}).bytes(details));
}

}  // namespace

Status switch_red_light(Reader& reader, uint8_t on) {
  return status_of(reader.command({kLight, on}));
}

Status switch_external_light(Reader& reader, uint8_t on) {
  return status_of(reader.command({kLight, on, on != 0 ? kExternalOn : kExternalOff}));
}

Status switch_green_blinking(Reader& reader, bool on) {
  return status_of(reader.command({kLed, on}));
}

Status switch_internal_light(Reader& reader, bool on) {
  return status_of(reader.command({kLed, kInternalLight, on ? kInternalOn : kInternalOff}));
}

Status set_light(Reader& reader, uint8_t mode, Colour colour) {
  return send_light(reader, mode, colour, {});
}

Status set_sleep_light(Reader& reader, uint8_t mode, Colour colour, SleepLight light) {
  if (light.value > kMaxLightValue) return fail(QOR_PARAMETERS_ERROR);
  return send_light(reader, mode, colour, Block{}.u8(light.fifth).le16(light.value));
}

Status set_rf_period_light(Reader& reader, uint8_t mode, Colour colour, RfPeriodLight light) {
  if (light.b > kMaxLightValue) return fail(QOR_PARAMETERS_ERROR);
  return send_light(reader, mode, colour, Block{}.le16(light.a).le16(light.b).u8(light.c));
}

Status write_light_data(Reader& reader, ByteView data, uint8_t value) {
  return reader.send({kSetData, low_byte(data.size()), value}, data, Final::Strict);
}

Result<uint8_t> read_intensity(Reader& reader) {
  QOR_TRY(answer, query_strictly(reader, {kGetIntensity}));
  return answer.fields().u8();
}

Status write_intensity(Reader& reader, uint8_t intensity) {
  return status_of(reader.command({kSetIntensity, intensity}));
}

}  // namespace qor
