/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * A help for debugging programs that use the DESFire functions.
 */
#ifndef QOR_LOWLEVEL_DESFIRE_DUMP_H
#define QOR_LOWLEVEL_DESFIRE_DUMP_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * Prints the bytes in hexadecimal, each followed by a blank, as one line of standard output.
 *
 * - `data`: `length` bytes, read.
 */
QOR_API void buffer_to_hex_string(const uint8_t *data, uint32_t length);

QOR_END_DECLS

#endif
