/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Helpers for applications that drive the display through Display_Transmit().
 *
 * An `image` holds the four planes of a picture, 2048 bytes apart. A plane is 256 bytes: 64 rows
 * of 32 pixels, the top bit leftmost, 1 for dark. The bytes between the planes are left alone.
 */
#ifndef QOR_LOWLEVEL_BITMAP_H
#define QOR_LOWLEVEL_BITMAP_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** Decodes a picture file into an image. It fails as Display_ShowBitmap() does for a file. */
QOR_API QOR_STATUS getPicturePixelValue(const char *path, uint8_t image[8192]);

/** Spreads a packed bitmap over the planes of an image. */
QOR_API void transferBitmapData(const uint8_t bitmap[1024], uint8_t image[8192]);

/**
 * Whether the display functions take `source` for the name of a file.
 *
 * - `source`: at most `1024` bytes, read.
 */
QOR_API bool isFilePath(const char *source);

/** Sets a bit, or clears it when `on` is 0. Position 0 is the top bit; above 7 nothing changes. */
QOR_API void setBit(uint8_t *byte, uint8_t position, uint8_t on);

/** Splits a number into its bytes, the most significant first. */
QOR_API void unpackBytes(uint32_t value, uint8_t *first, uint8_t *second, uint8_t *third,
    uint8_t *fourth);

/**
 * Puts the frame checksum of the first `length` bytes into the byte after them.
 *
 * - `block`: `length + 1` bytes, read and written.
 */
QOR_API void CalcChecksum_D(uint8_t *block, uint16_t length);

QOR_END_DECLS

#endif
