// The reader's built-in signals and its speaker.
#pragma once

#include "core/reader.hpp"

namespace qor {

Status play_signal(Reader& reader, uint8_t light_mode, uint8_t sound_mode);
Status set_sound_volume(Reader& reader, uint8_t volume);

Status set_speaker_frequency(Reader& reader, uint16_t hertz);
// The PN7462 counts half periods.
Status set_pn7462_speaker_frequency(Reader& reader, uint16_t hertz);

}  // namespace qor
