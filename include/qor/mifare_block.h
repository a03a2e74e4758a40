/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The 16-byte blocks of MIFARE Classic and Plus cards, and the pages of Type 2 tags.
 *
 * A block is addressed by its number on the card or, in the InSector functions, by its sector and
 * its number there. <qor/mifare_key.h> explains the key variants.
 */
#ifndef QOR_MIFARE_BLOCK_H
#define QOR_MIFARE_BLOCK_H

#include <qor/common.h>
#include <qor/mifare_key.h>

QOR_BEGIN_DECLS

/**
 * @name BlockRead
 * Reads a block; on a Type 2 tag, four pages from that one on. QOR_VALUE_BLOCK_ADDR_INVALID is
 * only a warning, and `data` is filled. After any other failure it is left alone.
 *
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS BlockReadHnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockReadM(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockRead(uint8_t data[16], uint8_t block_address, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS BlockReadSamKeyHnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockReadSamKeyM(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockReadSamKey(uint8_t data[16], uint8_t block_address, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS BlockRead_AKM1Hnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS BlockRead_AKM1M(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS BlockRead_AKM1(uint8_t data[16], uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS BlockRead_AKM2Hnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS BlockRead_AKM2M(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS BlockRead_AKM2(uint8_t data[16], uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS BlockRead_PKHnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS BlockRead_PKM(QOR_HANDLE *handle, uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS BlockRead_PK(uint8_t data[16], uint8_t block_address, uint8_t auth_mode,
    const uint8_t *key);
QOR_API QOR_STATUS BlockInSectorReadHnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorReadM(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorRead(uint8_t data[16], uint8_t sector, uint8_t block_in_sector,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorReadSamKeyHnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorReadSamkeyM(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorReadSamKey(uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorRead_AKM1Hnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorRead_AKM1M(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorRead_AKM1(uint8_t data[16], uint8_t sector, uint8_t block_in_sector,
    uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorRead_AKM2Hnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorRead_AKM2M(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorRead_AKM2(uint8_t data[16], uint8_t sector, uint8_t block_in_sector,
    uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorRead_PKHnd(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS BlockInSectorRead_PKM(QOR_HANDLE *handle, uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS BlockInSectorRead_PK(uint8_t data[16], uint8_t sector, uint8_t block_in_sector,
    uint8_t auth_mode, const uint8_t *key);
/** @} */

/**
 * @name BlockWrite
 * Writes a block; on a Type 2 tag, one page from the first four bytes. The reader refuses a sector
 * trailer with QOR_FORBIDEN_DIRECT_WRITE_IN_SECTOR_TRAILER: see <qor/mifare_trailer.h>.
 *
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS BlockWriteHnd(QOR_HANDLE *handle, const uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockWriteM(QOR_HANDLE *handle, const uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockWrite(const uint8_t data[16], uint8_t block_address, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS BlockWriteSamKeyHnd(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockWriteSamKeyM(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockWriteSamKey(const uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockWrite_AKM1Hnd(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS BlockWrite_AKM1M(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS BlockWrite_AKM1(const uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS BlockWrite_AKM2Hnd(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS BlockWrite_AKM2M(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS BlockWrite_AKM2(const uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS BlockWrite_PKHnd(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t block_address, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS BlockWrite_PKM(QOR_HANDLE *handle, const uint8_t data[16], uint8_t block_address,
    uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS BlockWrite_PK(const uint8_t data[16], uint8_t block_address, uint8_t auth_mode,
    const uint8_t *key);
QOR_API QOR_STATUS BlockInSectorWriteHnd(QOR_HANDLE *handle, const uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorWriteM(QOR_HANDLE *handle, const uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorWrite(const uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorWriteSamKeyHnd(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorWriteSamkeyM(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorWriteSamKey(const uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS BlockInSectorWrite_AKM1Hnd(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorWrite_AKM1M(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorWrite_AKM1(const uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorWrite_AKM2Hnd(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorWrite_AKM2M(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorWrite_AKM2(const uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS BlockInSectorWrite_PKHnd(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS BlockInSectorWrite_PKM(QOR_HANDLE *handle, const uint8_t data[16],
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS BlockInSectorWrite_PK(const uint8_t data[16], uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
/** @} */

QOR_END_DECLS

#endif
