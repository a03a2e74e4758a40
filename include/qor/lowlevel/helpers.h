/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Small conversions and diagnostic hooks.
 */
#ifndef QOR_LOWLEVEL_HELPERS_H
#define QOR_LOWLEVEL_HELPERS_H

#include <qor/common.h>
#include <time.h>

QOR_BEGIN_DECLS

/** Milliseconds since the epoch, by the wall clock. */
QOR_API uint64_t GetTickCount(void);

/**
 * Turns hex text into bytes and returns how many. Anything may stand between pairs of digits; a
 * digit that stands alone ends it.
 *
 * - `bytes`: at most `strlen(digits) / 2` bytes, written.
 */
QOR_API size_t hex2bin(uint8_t *bytes, const char *digits);

/**
 * Writes the bytes as lower-case hex text.
 *
 * - `bytes`: `count` bytes, read.
 * - `digits`: `2 * count + 1` bytes, written.
 */
QOR_API void hex2str(const uint8_t *bytes, size_t count, char *digits);

/**
 * Writes as many bytes as fit in the form "0A:FF", and returns the first that did not.
 *
 * - `bytes`: `count` bytes, read.
 * - `digits`: `size` bytes, written.
 */
QOR_API const uint8_t *tohex(const uint8_t *bytes, size_t count, char *digits, size_t size);

/**
 * Copies the bytes as a text, leaving out those that are 0.
 *
 * - `bytes`: `count` bytes, read.
 * - `characters`: at most `count + 1` bytes, written.
 */
QOR_API void bytes_to_string(const uint8_t *bytes, size_t count, char *characters);

/**
 * Copies a text as it is, without its terminator, and adds its length to `length`.
 *
 * - `bytes`: `strlen(characters)` bytes, written.
 */
QOR_API void ascii_to_hex(const char *characters, uint8_t *bytes, uint32_t *length);

/**
 * Reads a local standard time with a scanf() format of six `int`s: year, day, month, hour, minute,
 * second, as the C locale reads them. 0, or 1 on failure.
 */
QOR_API int strTimeToEpoch(const char *time_text, const char *scanf_format, time_t *seconds);

/** The buffer of ParamTest1(). */
QOR_API extern uint8_t *test_ptr;
QOR_API extern uint32_t test_ptr_size;

/**
 * For trying out a language binding: keeps a copy of the bytes, in place of the last one.
 *
 * - `bytes`: `size` bytes, read.
 */
QOR_API QOR_STATUS ParamTest1(const uint8_t *bytes, uint32_t size);

/** Hands that copy back. The library owns it. */
QOR_API QOR_STATUS ParamTest2(uint8_t **bytes, uint32_t *size);

/**
 * @name dp
 * Diagnostic hooks that do nothing. For a log, build the library with QOR_TRACE.
 *
 * - `bytes`: `count` bytes, read.
 * @{
 */
QOR_API void dp(int level, const char *format, ...);
QOR_API void dp_hex(int level, const uint8_t *bytes, size_t count);
QOR_API void dp_hex_eol(int level, const uint8_t *bytes, size_t count);
QOR_API void prn_modem_status(void);
QOR_API void timespan_start(void);
QOR_API void timespan_prn(const char *label);
QOR_API void bp(void);
/** @} */

QOR_END_DECLS

#endif
