/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The pieces that the text and JSON forms of a travel document are made of.
 */
#ifndef QOR_LOWLEVEL_MRZ_TEXT_H
#define QOR_LOWLEVEL_MRZ_TEXT_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * Computes an ICAO 9303 check digit, as a number from 0 to 9. False for a character other than
 * A to Z, 0 to 9 and '<'.
 *
 * - `field`: `length` bytes, read.
 */
QOR_API bool mrtd_bac_check_digit(const char *field, uint32_t length, uint8_t *digit);

/**
 * Whether the character `digit` is the field's check digit.
 *
 * - `field`: `length` bytes, read.
 */
QOR_API bool ValidateCheckDigit(const char *field, uint32_t length, char digit);

/**
 * Whether the field holds nothing but the characters 0 to 9.
 *
 * - `field`: `length` bytes, read.
 */
QOR_API bool is_array_numeric(const char *field, uint32_t length);

/** MRTD_MRZCheck() for a zone that is known to be TD1. */
QOR_API QOR_STATUS validate_TD1_format(const char mrz[90]);

/** MRTD_MRZCheck() for a zone that is known to be TD3. */
QOR_API QOR_STATUS validate_TD3_format(const char mrz[88]);

/**
 * @name ParseTD1Format
 * Writes the members that follow issuing_state in MRZDataToJSON(), each with a comma before it.
 * `length` is the size of the buffer, and receives the length of the text. QOR_BUFFER_OVERFLOW
 * when that does not fit.
 *
 * - `json`: `length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ParseTD1Format(char *json, uint32_t *length, const char mrz[90]);
QOR_API QOR_STATUS ParseTD3Format(char *json, uint32_t *length, const char mrz[88]);
/** @} */

/** Turns each '<' of a 0-terminated text into a blank. Null is ignored. */
QOR_API void MRZToSpace(char *field);

/** The same, and then cuts the blanks off its end. */
QOR_API void MRZToSpaceTrim(char *field);

/**
 * Turns YYMMDD into "DD.MM.YYYY.". A year above `pivot` is of the 1900s, any other of the 2000s.
 */
QOR_API void MRZToDate(const char yymmdd[6], char date[12], uint32_t pivot);

/** The MIME type of a QOR_IMAGE_TYPE, or "application/octet-stream". The text is a constant. */
QOR_API const char *GetMimeType(int32_t image_type);

/**
 * Writes Base64 with padding and a terminator, which takes 4 * ((image_length + 2) / 3) + 1
 * bytes. Returns 0, or 0xFFFFFFFF for a smaller buffer or a null pointer.
 *
 * - `image`: `image_length` bytes, read.
 * - `base64`: `capacity` bytes, written.
 */
QOR_API uint32_t image_base64_encode(const uint8_t *image, size_t image_length, char *base64,
    size_t capacity, uint64_t *length);

/**
 * Copies a text, with a backslash escape for each quote, backslash, backspace, tab, line feed,
 * form feed and carriage return. Stops before a character that does not fit, terminates the
 * copy, and returns its length.
 *
 * - `escaped`: `capacity` bytes, written.
 */
QOR_API size_t JSONEscapeString(char *escaped, const char *input, size_t capacity);

/**
 * Writes bytes as upper-case hex digits. When they do not all fit, the text ends in "...".
 *
 * - `digits`: `capacity` bytes, written.
 * - `data`: `count` bytes, read.
 */
QOR_API void hexsprintf(char *digits, uint32_t capacity, const uint8_t *data, uint32_t count);

/**
 * Resizes `*buffer`, which is null or came from this library, to `size` + `extra` bytes. When
 * that fails (QOR_NO_MEMORY_ERROR), the buffer is released and `*buffer` is null.
 *
 * - `buffer`: allocated on success; release it with VXFree().
 */
QOR_API QOR_STATUS VXrealloc(char **buffer, size_t size, size_t extra);

/**
 * Appends a message, a value and a separator ("\n" for null) to `*report`, which grows as with
 * VXrealloc(). A null `*report` starts a new text and sets `*state` to 0. The caller releases the
 * text with VXFree().
 *
 * - `report`: allocated on success; release it with VXFree().
 * - `separator`: may be null.
 */
QOR_API QOR_STATUS VXsprintf(char **report, int *state, const char *message, const char *value,
    const char *separator);

QOR_END_DECLS

#endif
