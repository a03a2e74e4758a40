/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * A card's user memory as one run of bytes from address 0.
 *
 * On a MIFARE Classic card that is every block but block 0 and the sector trailers; on a Type 2
 * tag, the pages from 4 on. GetCardSize() gives its size. The one key has to open every sector
 * that a call touches: <qor/mifare_key.h> explains the variants.
 */
#ifndef QOR_MIFARE_LINEAR_H
#define QOR_MIFARE_LINEAR_H

#include <qor/common.h>
#include <qor/mifare_key.h>

QOR_BEGIN_DECLS

/**
 * @name LinearRead
 * Reads `length` bytes. Whatever the status, `bytes_returned` counts the good bytes at the start
 * of `data`. QOR_READING_ERROR when the card fails or the reader stops short.
 *
 * - `data`: `length` bytes, written.
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS LinearReadHnd(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearReadM(QOR_HANDLE *handle, uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearRead(uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearReadSamKeyHnd(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearReadSamKeyM(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearReadSamKey(uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearRead_AKM1Hnd(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinearRead_AKM1M(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinearRead_AKM1(uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinearRead_AKM2Hnd(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinearRead_AKM2M(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinearRead_AKM2(uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinearRead_PKHnd(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS LinearRead_PKM(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS LinearRead_PK(uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode, const uint8_t *key);
/** @} */

/**
 * @name LinRowRead
 * As LinearRead(), in the reader's raw view of the card. Which blocks that includes is up to its
 * firmware.
 *
 * - `data`: `length` bytes, written.
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS LinRowReadHnd(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinRowReadM(QOR_HANDLE *handle, uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinRowRead(uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinRowRead_AKM1Hnd(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinRowRead_AKM1M(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinRowRead_AKM1(uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinRowRead_AKM2Hnd(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinRowRead_AKM2M(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinRowRead_AKM2(uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode);
QOR_API QOR_STATUS LinRowRead_PKHnd(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS LinRowRead_PKM(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS LinRowRead_PK(uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_returned, uint8_t auth_mode, const uint8_t *key);
/** @} */

/**
 * @name LinearWrite
 * Writes `length` bytes, in chunks of up to 184. Whatever the status, `bytes_written` counts those
 * of the chunks that the reader confirmed. Part of the failed chunk may be on the card too.
 *
 * - `data`: `length` bytes, read.
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS LinearWriteHnd(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearWriteM(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearWrite(const uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_written, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearWriteSamKeyHnd(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearWriteSamKeyM(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearWriteSamKey(const uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_written, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearWrite_AKM1Hnd(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode);
QOR_API QOR_STATUS LinearWrite_AKM1M(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode);
QOR_API QOR_STATUS LinearWrite_AKM1(const uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_written, uint8_t auth_mode);
QOR_API QOR_STATUS LinearWrite_AKM2Hnd(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode);
QOR_API QOR_STATUS LinearWrite_AKM2M(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode);
QOR_API QOR_STATUS LinearWrite_AKM2(const uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_written, uint8_t auth_mode);
QOR_API QOR_STATUS LinearWrite_PKHnd(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS LinearWrite_PKM(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS LinearWrite_PK(const uint8_t *data, uint16_t address, uint16_t length,
    uint16_t *bytes_written, uint8_t auth_mode, const uint8_t *key);
/** @} */

/**
 * @name LinearFormatCard
 * Gives every sector the same keys and access conditions, as SectorTrailerWrite() does for one.
 * `sectors_formatted` says how many were done, also with QOR_AUTH_ERROR and QOR_WRITING_ERROR;
 * after any other failure it is 0.
 *
 * - `new_key_a`: `QOR_MIFARE_NEW_KEY_SIZE(auth_mode)` bytes, read.
 * - `new_key_b`: `QOR_MIFARE_NEW_KEY_SIZE(auth_mode)` bytes, read.
 * - `new_key_a`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * - `new_key_b`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS LinearFormatCardHnd(QOR_HANDLE *handle, const uint8_t *new_key_a,
    uint8_t blocks_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearFormatCardM(QOR_HANDLE *handle, const uint8_t *new_key_a,
    uint8_t blocks_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearFormatCard(const uint8_t *new_key_a, uint8_t blocks_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS LinearFormatCard_AKM1Hnd(QOR_HANDLE *handle, const uint8_t *new_key_a,
    uint8_t blocks_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode);
QOR_API QOR_STATUS LinearFormatCard_AKM1M(QOR_HANDLE *handle, const uint8_t *new_key_a,
    uint8_t blocks_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode);
QOR_API QOR_STATUS LinearFormatCard_AKM1(const uint8_t *new_key_a, uint8_t blocks_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode);
QOR_API QOR_STATUS LinearFormatCard_AKM2Hnd(QOR_HANDLE *handle, const uint8_t *new_key_a,
    uint8_t blocks_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode);
QOR_API QOR_STATUS LinearFormatCard_AKM2M(QOR_HANDLE *handle, const uint8_t *new_key_a,
    uint8_t blocks_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode);
QOR_API QOR_STATUS LinearFormatCard_AKM2(const uint8_t *new_key_a, uint8_t blocks_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode);
QOR_API QOR_STATUS LinearFormatCard_PKHnd(QOR_HANDLE *handle, const uint8_t *new_key_a,
    uint8_t blocks_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS LinearFormatCard_PKM(QOR_HANDLE *handle, const uint8_t *new_key_a,
    uint8_t blocks_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS LinearFormatCard_PK(const uint8_t *new_key_a, uint8_t blocks_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode, const uint8_t *key);
/** @} */

QOR_END_DECLS

#endif
