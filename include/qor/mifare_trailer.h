/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The sector trailers of MIFARE Classic and Plus cards, which hold keys and access conditions.
 *
 * With an `addressing_mode` of QOR_MIFARE_SECTOR_ADDRESSING, `address` is the number of a sector.
 * The reader judges other modes (QOR_WRONG_ADDRESS_MODE,
 * QOR_ADDRESSED_BLOCK_IS_NOT_SECTOR_TRAILER). <qor/mifare_key.h> explains the key variants.
 */
#ifndef QOR_MIFARE_TRAILER_H
#define QOR_MIFARE_TRAILER_H

#include <qor/common.h>
#include <qor/mifare_key.h>

QOR_BEGIN_DECLS

#define QOR_MIFARE_SECTOR_ADDRESSING 1

/**
 * @name SectorTrailerWrite
 * Writes a trailer. Each access value is a block's three access bits as a number from 0 to 7; a
 * new card has 0, 0, 0 and 1. The reader encodes them, or answers QOR_WRONG_ACCESS_BITS_VALUES.
 * Some values for the trailer forbid any further change to it.
 *
 * - `new_key_a`: `QOR_MIFARE_NEW_KEY_SIZE(auth_mode)` bytes, read.
 * - `new_key_b`: `QOR_MIFARE_NEW_KEY_SIZE(auth_mode)` bytes, read.
 * - `new_key_a`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * - `new_key_b`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS SectorTrailerWriteHnd(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS SectorTrailerWriteM(QOR_HANDLE *handle, uint8_t addressing_mode, uint8_t address,
    const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access, uint8_t block2_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS SectorTrailerWrite(uint8_t addressing_mode, uint8_t address,
    const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access, uint8_t block2_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS SectorTrailerWriteSamKeyHnd(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t new_key_a[6], uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9,
    const uint8_t new_key_b[6], uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS SectorTrailerWriteSamKeyM(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t new_key_a[6], uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9,
    const uint8_t new_key_b[6], uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS SectorTrailerWriteSamKey(uint8_t addressing_mode, uint8_t address,
    const uint8_t new_key_a[6], uint8_t block0_access, uint8_t block1_access, uint8_t block2_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t new_key_b[6], uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS SectorTrailerWrite_AKM1Hnd(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWrite_AKM1M(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWrite_AKM1(uint8_t addressing_mode, uint8_t address,
    const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access, uint8_t block2_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b, uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWrite_AKM2Hnd(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWrite_AKM2M(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWrite_AKM2(uint8_t addressing_mode, uint8_t address,
    const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access, uint8_t block2_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b, uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWrite_PKHnd(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS SectorTrailerWrite_PKM(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access,
    uint8_t block2_access, uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b,
    uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS SectorTrailerWrite_PK(uint8_t addressing_mode, uint8_t address,
    const uint8_t *new_key_a, uint8_t block0_access, uint8_t block1_access, uint8_t block2_access,
    uint8_t trailer_access, uint8_t trailer_byte9, const uint8_t *new_key_b, uint8_t auth_mode,
    const uint8_t *key);
/** @} */

/**
 * @name SectorTrailerWriteUnsafe
 * Writes the 16 bytes of a trailer as they are. Access bytes that contradict each other lock the
 * sector for good.
 *
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS SectorTrailerWriteUnsafeHnd(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t trailer[16], uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS SectorTrailerWriteUnsafeM(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t trailer[16], uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe(uint8_t addressing_mode, uint8_t address,
    const uint8_t trailer[16], uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe_AKM1Hnd(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t trailer[16], uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe_AKM1M(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t trailer[16], uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe_AKM1(uint8_t addressing_mode, uint8_t address,
    const uint8_t trailer[16], uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe_AKM2Hnd(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t trailer[16], uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe_AKM2M(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t trailer[16], uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe_AKM2(uint8_t addressing_mode, uint8_t address,
    const uint8_t trailer[16], uint8_t auth_mode);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe_PKHnd(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t trailer[16], uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe_PKM(QOR_HANDLE *handle, uint8_t addressing_mode,
    uint8_t address, const uint8_t trailer[16], uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS SectorTrailerWriteUnsafe_PK(uint8_t addressing_mode, uint8_t address,
    const uint8_t trailer[16], uint8_t auth_mode, const uint8_t *key);
/** @} */

QOR_END_DECLS

#endif
