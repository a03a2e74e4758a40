// The reader's display. Each operation begins by clearing the image, and makes what it sends before
// that, so that it goes whole or not at all. Unlike other exchanges, most of these do not purge the
// link first.
#pragma once

#include "core/commands/picture.hpp"
#include "core/reader.hpp"

namespace qor {

Status clear_display(Reader& reader);

// `value`, `first` and `second` mean something to the firmware only.
Status show_picture(Reader& reader, const Planes& planes, uint32_t value, uint16_t first,
                    uint16_t second);
Status show_gallery_picture(Reader& reader, uint8_t index);
Status show_last_unsaved_picture(Reader& reader);

inline constexpr uint8_t kLastGallerySlot = 10;
Status save_picture(Reader& reader, const Planes& planes, uint8_t slot);
// The same transfer, with statuses of the display's own for a link that fails at a plane's intro.
Status save_system_picture(Reader& reader, const Planes& planes, uint8_t slot);

Status print_text(Reader& reader, std::string_view text, const ByteArray<5>& parameters);
Status play_display_signal(Reader& reader, uint8_t signal);
Status show_time(Reader& reader, const ByteArray<2>& time);
Status erase_section(Reader& reader, const ByteArray<4>& section);

// The two halves of a display exchange. `intro` and `block` have their checksums, and an empty
// block is none.
Result<Intro> exchange_with_display(Reader& reader, const Intro& intro, ByteView block);
Status judge_display_answer(const Intro& answer, Command command);

}  // namespace qor
