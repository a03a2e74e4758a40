// The C shapes of the display's operations and helpers.
#pragma once

#include "core/commands/display.hpp"

namespace qor {

// A 0-terminated file name or a Bitmap. The caller's memory may end where the name does.
using PictureSource = std::span<const char>;

bool names_picture_file(PictureSource source);

Status show_source(Reader& reader, PictureSource source, uint32_t value, uint16_t first,
                   uint16_t second);
Status save_gallery_source(Reader& reader, PictureSource source, uint8_t index);
Status save_system_source(Reader& reader, PictureSource source, uint8_t slot);

// Fills in both checksums. `block` and `answer` may be empty.
Status transmit_to_display(Reader& reader, std::span<uint8_t, 7> intro, ByteSpan block,
                           ByteSpan answer);

// The exported helpers keep the planes in a larger image, evenly spaced.
void store_planes(const Planes& planes, ByteSpan image);
Status load_picture_into(std::string_view path, ByteSpan image);

// Puts the checksum of the other bytes into the last.
void seal_in_place(ByteSpan block);
void unpack_big_endian(uint32_t value, uint8_t& first, uint8_t& second, uint8_t& third,
                       uint8_t& fourth);

}  // namespace qor
