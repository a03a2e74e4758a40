#include "core/commands/signals.hpp"

#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kSignal{0x26};
constexpr Command kSetSpeakerPeriod{0x73};

// In place of a sound mode.
constexpr uint8_t kVolumeFollows = 6;

constexpr uint32_t kMicrosecondsPerSecond = 1'000'000;
constexpr uint16_t kLowestTone = 20;
constexpr uint16_t kHighestTone = 20'000;
constexpr uint16_t kNoTone = 0xFFFF;

// A period that does not fit the reader's 16 bits is no tone, not the wrong one that its low
// bits would give.
Status set_period(Reader& reader, uint32_t microseconds) {
  const uint16_t period = microseconds < kNoTone ? static_cast<uint16_t>(microseconds) : kNoTone;
  return status_of(reader.command(word_request(kSetSpeakerPeriod, period)));
}

}  // namespace

Status play_signal(Reader& reader, uint8_t light_mode, uint8_t sound_mode) {
  return status_of(reader.command({kSignal, light_mode, sound_mode}));
}

Status set_sound_volume(Reader& reader, uint8_t volume) {
  return reader.send({kSignal, 0, kVolumeFollows}, Block{}.le16(volume * 10U));
}

Status set_speaker_frequency(Reader& reader, uint16_t hertz) {
  const bool audible = hertz >= kLowestTone && hertz <= kHighestTone;
  return set_period(reader, audible ? kMicrosecondsPerSecond / hertz : kNoTone);
}

Status set_pn7462_speaker_frequency(Reader& reader, uint16_t hertz) {
  return set_period(reader, hertz != 0 ? kMicrosecondsPerSecond / (2U * hertz) : kNoTone);
}

}  // namespace qor
