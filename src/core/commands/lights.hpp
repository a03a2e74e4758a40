// The reader's lights.
#pragma once

#include "core/reader.hpp"

namespace qor {

// Light modes. The firmware knows more than are named here.
inline constexpr uint8_t kLightOff = 0;
inline constexpr uint8_t kLightPlain = 2;
inline constexpr uint8_t kLightDuringSleep = 3;
inline constexpr uint8_t kLightWithRfPeriod = 4;
inline constexpr uint8_t kLightIdle = 5;
inline constexpr uint8_t kLightIdleDefault = 6;

// The members without a telling name mean something to the firmware only.
struct Colour {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t fourth;
};

struct SleepLight {
  uint8_t fifth;
  uint16_t value;
};

struct RfPeriodLight {
  uint16_t a;
  uint16_t b;
  uint8_t c;
};

Status switch_red_light(Reader& reader, uint8_t on);
Status switch_external_light(Reader& reader, uint8_t on);
Status switch_green_blinking(Reader& reader, bool on);
Status switch_internal_light(Reader& reader, bool on);

Status set_light(Reader& reader, uint8_t mode, Colour colour);
Status set_sleep_light(Reader& reader, uint8_t mode, Colour colour, SleepLight light);
Status set_rf_period_light(Reader& reader, uint8_t mode, Colour colour, RfPeriodLight light);

// These drive a display or an RGB light, whichever the reader has.
Status write_light_data(Reader& reader, ByteView data, uint8_t value);
Result<uint8_t> read_intensity(Reader& reader);
Status write_intensity(Reader& reader, uint8_t intensity);

}  // namespace qor
