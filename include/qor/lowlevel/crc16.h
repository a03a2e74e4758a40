/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * A 16-bit CRC for applications.
 */
#ifndef QOR_LOWLEVEL_CRC16_H
#define QOR_LOWLEVEL_CRC16_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * CRC-16/CCITT-FALSE: polynomial 0x1021, 0xFFFF at the start, nothing reflected and no final XOR.
 * No bytes, or a null pointer, give 0xFFFF.
 *
 * - `data`: `length` bytes, read.
 */
QOR_API uint16_t CRC16(const uint8_t *data, uint16_t length);

QOR_END_DECLS

#endif
