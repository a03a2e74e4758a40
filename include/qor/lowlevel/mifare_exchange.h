/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The building blocks of the MIFARE commands.
 *
 * The _AKM functions are the _AKM1 (`akm_bits` 0x20) and _AKM2 (0x40) functions of the same name.
 * The others take a command intro from the caller: the code in byte 1, the size of the command
 * block with its checksum in byte 3, and the parameters in bytes 4 and 5. Checksums are added
 * here.
 */
#ifndef QOR_LOWLEVEL_MIFARE_EXCHANGE_H
#define QOR_LOWLEVEL_MIFARE_EXCHANGE_H

#include <qor/common.h>
#include <qor/mifare_key.h>

QOR_BEGIN_DECLS

/**
 * Sends a command and takes an answer of `answer_length` bytes with its checksum. `intro` becomes
 * the reader's final intro, or zeros. `data` is also filled for QOR_VALUE_BLOCK_ADDR_INVALID.
 *
 * - `data`: `answer_length - 1` bytes, written.
 * - `block`: `intro[3] - 1` bytes, read.
 */
QOR_API QOR_STATUS CommonBlockRead(QOR_HANDLE *handle, uint8_t *data, uint8_t intro[7],
    const uint8_t *block, uint8_t answer_length);

/**
 * Sends a command whose block is `prefix` and then `payload`. `intro` becomes the reader's final
 * intro, or zeros.
 *
 * - `payload`: `payload_length` bytes, read.
 * - `prefix`: `intro[3] - payload_length - 1` bytes, read.
 */
QOR_API QOR_STATUS CommonBlockWrite(QOR_HANDLE *handle, const uint8_t *payload, uint8_t intro[7],
    const uint8_t *prefix, uint8_t payload_length);

/**
 * As LinearRead(). Byte 3 of `intro` is 5 plus the size of the key, which stands in `block` from
 * byte 4 on.
 *
 * - `data`: `length` bytes, written.
 * - `block`: `intro[3] - 1` bytes, read.
 */
QOR_API QOR_STATUS CommonLinearRead(QOR_HANDLE *handle, uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_returned, const uint8_t intro[7], const uint8_t *block);

/**
 * As LinearWrite(). `overhead` is 5 plus the size of the key: 5, 11 or 21.
 *
 * - `data`: `length` bytes, read.
 * - `key`: `overhead - 5` bytes, read.
 */
QOR_API QOR_STATUS CommonLinearWrite(QOR_HANDLE *handle, const uint8_t *data, uint16_t address,
    uint16_t length, uint16_t *bytes_written, const uint8_t intro[7], uint8_t overhead,
    const uint8_t *key);

/**
 * @name CommonBlockRead_AKM
 * See BlockRead_AKM1().
 * @{
 */
QOR_API QOR_STATUS CommonBlockRead_AKM(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, uint8_t akm_bits);
QOR_API QOR_STATUS CommonBlockInSectorRead_AKM(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t akm_bits);
/** @} */

/**
 * @name CommonBlockWrite_AKM
 * See BlockWrite_AKM1().
 * @{
 */
QOR_API QOR_STATUS CommonBlockWrite_AKM(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t block_address, uint8_t auth_mode, uint8_t akm_bits);
QOR_API QOR_STATUS CommonBlockInSectorWrite_AKM(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t akm_bits);
/** @} */

/**
 * See LinearFormatCard_AKM1().
 *
 * - `new_key_a`: `QOR_MIFARE_NEW_KEY_SIZE(auth_mode)` bytes, read.
 * - `new_key_b`: `QOR_MIFARE_NEW_KEY_SIZE(auth_mode)` bytes, read.
 */
QOR_API QOR_STATUS CommonLinearFormatCard_AKM(QOR_HANDLE *handle, const uint8_t *new_key_a,
    uint8_t blocks_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t *sectors_formatted, uint8_t auth_mode, uint8_t akm_bits);

/**
 * See SectorTrailerWrite_AKM1().
 *
 * - `new_key_a`: `QOR_MIFARE_NEW_KEY_SIZE(auth_mode)` bytes, read.
 * - `new_key_b`: `QOR_MIFARE_NEW_KEY_SIZE(auth_mode)` bytes, read.
 */
QOR_API QOR_STATUS CommonSectorTrailerWrite_AKM(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t auth_mode, uint8_t akm_bits);

/** See SectorTrailerWriteUnsafe_AKM1(). */
QOR_API QOR_STATUS CommonSectorTrailerWriteUnsafe_AKM(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t trailer[16], uint8_t auth_mode, uint8_t akm_bits);

/** Whether the MIFARE commands accept this auth mode. */
QOR_API bool TestAuthMode(uint8_t auth_mode);

QOR_END_DECLS

#endif
