/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * MIFARE value blocks: a signed 32-bit amount that the card itself adds to and takes from.
 *
 * Blocks are addressed as in <qor/mifare_block.h>, and <qor/mifare_key.h> explains the key
 * variants. A block that does not have the format of a value is QOR_VALUE_BLOCK_INVALID.
 */
#ifndef QOR_MIFARE_VALUE_H
#define QOR_MIFARE_VALUE_H

#include <qor/common.h>
#include <qor/mifare_key.h>

QOR_BEGIN_DECLS

/**
 * @name ValueBlockRead
 * Reads a value and the address byte stored with it. QOR_VALUE_BLOCK_ADDR_INVALID is a warning
 * that this byte is damaged: `value` is good, and `value_address` is left alone.
 *
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS ValueBlockReadHnd(QOR_HANDLE *handle, int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockReadM(QOR_HANDLE *handle, int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockRead(int32_t *value, uint8_t *value_address, uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockReadSamKeyHnd(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockReadSamKeyM(QOR_HANDLE *handle, int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockReadSamKey(int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockRead_AKM1Hnd(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockRead_AKM1M(QOR_HANDLE *handle, int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockRead_AKM1(int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockRead_AKM2Hnd(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockRead_AKM2M(QOR_HANDLE *handle, int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockRead_AKM2(int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockRead_PKHnd(QOR_HANDLE *handle, int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockRead_PKM(QOR_HANDLE *handle, int32_t *value, uint8_t *value_address,
    uint8_t block_address, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockRead_PK(int32_t *value, uint8_t *value_address, uint8_t block_address,
    uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorReadHnd(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorReadM(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorRead(int32_t *value, uint8_t *value_address, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorReadSamKeyHnd(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorReadSamKeyM(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorReadSamKey(int32_t *value, uint8_t *value_address,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorRead_AKM1Hnd(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorRead_AKM1M(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorRead_AKM1(int32_t *value, uint8_t *value_address,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorRead_AKM2Hnd(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorRead_AKM2M(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorRead_AKM2(int32_t *value, uint8_t *value_address,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorRead_PKHnd(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorRead_PKM(QOR_HANDLE *handle, int32_t *value,
    uint8_t *value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorRead_PK(int32_t *value, uint8_t *value_address, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
/** @} */

/**
 * @name ValueBlockWrite
 * Makes a block a value block. `value_address` is free for the application's use, and by custom
 * names the block of a backup copy.
 *
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS ValueBlockWriteHnd(QOR_HANDLE *handle, int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockWriteM(QOR_HANDLE *handle, int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockWrite(int32_t value, uint8_t value_address, uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockWriteSamKeyHnd(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockWriteSamKeyM(QOR_HANDLE *handle, int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockWriteSamKey(int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockWrite_AKM1Hnd(QOR_HANDLE *handle, int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockWrite_AKM1M(QOR_HANDLE *handle, int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockWrite_AKM1(int32_t value, uint8_t value_address, uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockWrite_AKM2Hnd(QOR_HANDLE *handle, int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockWrite_AKM2M(QOR_HANDLE *handle, int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockWrite_AKM2(int32_t value, uint8_t value_address, uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockWrite_PKHnd(QOR_HANDLE *handle, int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockWrite_PKM(QOR_HANDLE *handle, int32_t value, uint8_t value_address,
    uint8_t block_address, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockWrite_PK(int32_t value, uint8_t value_address, uint8_t block_address,
    uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorWriteHnd(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorWriteM(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorWrite(int32_t value, uint8_t value_address, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorWriteSamKeyHnd(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorWriteSamKeyM(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorWriteSamKey(int32_t value, uint8_t value_address,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorWrite_AKM1Hnd(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorWrite_AKM1M(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorWrite_AKM1(int32_t value, uint8_t value_address,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorWrite_AKM2Hnd(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorWrite_AKM2M(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorWrite_AKM2(int32_t value, uint8_t value_address,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorWrite_PKHnd(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorWrite_PKM(QOR_HANDLE *handle, int32_t value,
    uint8_t value_address, uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode,
    const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorWrite_PK(int32_t value, uint8_t value_address, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
/** @} */

/**
 * @name ValueBlockIncrement
 * Adds to a value. QOR_VALUE_BLOCK_MANIPULATION_ERROR when the card refuses.
 *
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS ValueBlockIncrementHnd(QOR_HANDLE *handle, int32_t amount, uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockIncrementM(QOR_HANDLE *handle, int32_t amount, uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockIncrement(int32_t amount, uint8_t block_address, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockIncrementSamKeyHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockIncrementSamKeyM(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockIncrementSamKey(int32_t amount, uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockIncrement_AKM1Hnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockIncrement_AKM1M(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockIncrement_AKM1(int32_t amount, uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockIncrement_AKM2Hnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockIncrement_AKM2M(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockIncrement_AKM2(int32_t amount, uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockIncrement_PKHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockIncrement_PKM(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockIncrement_PK(int32_t amount, uint8_t block_address, uint8_t auth_mode,
    const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorIncrementHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorIncrementM(QOR_HANDLE *handle, int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorIncrement(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorIncrementSamKeyHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorIncrementSamKeyM(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorIncrementSamKey(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorIncrement_AKM1Hnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorIncrement_AKM1M(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorIncrement_AKM1(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorIncrement_AKM2Hnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorIncrement_AKM2M(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorIncrement_AKM2(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorIncrement_PKHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorIncrement_PKM(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorIncrement_PK(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
/** @} */

/**
 * @name ValueBlockDecrement
 * Takes from a value. QOR_VALUE_BLOCK_MANIPULATION_ERROR when the card refuses.
 *
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS ValueBlockDecrementHnd(QOR_HANDLE *handle, int32_t amount, uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockDecrementM(QOR_HANDLE *handle, int32_t amount, uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockDecrement(int32_t amount, uint8_t block_address, uint8_t auth_mode,
    uint8_t key_index);
QOR_API QOR_STATUS ValueBlockDecrementSamKeyHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockDecrementSamKeyM(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockDecrementSamKey(int32_t amount, uint8_t block_address,
    uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockDecrement_AKM1Hnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockDecrement_AKM1M(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockDecrement_AKM1(int32_t amount, uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockDecrement_AKM2Hnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockDecrement_AKM2M(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockDecrement_AKM2(int32_t amount, uint8_t block_address,
    uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockDecrement_PKHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockDecrement_PKM(QOR_HANDLE *handle, int32_t amount,
    uint8_t block_address, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockDecrement_PK(int32_t amount, uint8_t block_address, uint8_t auth_mode,
    const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorDecrementHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorDecrementM(QOR_HANDLE *handle, int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorDecrement(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorDecrementSamKeyHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorDecrementSamKeyM(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorDecrementSamKey(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, uint8_t key_index);
QOR_API QOR_STATUS ValueBlockInSectorDecrement_AKM1Hnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorDecrement_AKM1M(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorDecrement_AKM1(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorDecrement_AKM2Hnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorDecrement_AKM2M(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorDecrement_AKM2(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode);
QOR_API QOR_STATUS ValueBlockInSectorDecrement_PKHnd(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorDecrement_PKM(QOR_HANDLE *handle, int32_t amount,
    uint8_t sector, uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
QOR_API QOR_STATUS ValueBlockInSectorDecrement_PK(int32_t amount, uint8_t sector,
    uint8_t block_in_sector, uint8_t auth_mode, const uint8_t *key);
/** @} */

/**
 * @name BalanceGet
 * Reads the credit that BalanceSet() keeps in blocks 61 and 62. One readable copy is enough. Of
 * two that differ, the smaller counts when they are one apart, and otherwise the larger. With
 * neither, the status is that of block 61.
 *
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS balance_get_creditHnd(QOR_HANDLE *handle, uint8_t auth_mode, const uint8_t *key,
    int32_t *credit);
QOR_API QOR_STATUS BalanceGetM(QOR_HANDLE *handle, uint8_t auth_mode, const uint8_t *key,
    int32_t *credit);
QOR_API QOR_STATUS BalanceGet(uint8_t auth_mode, const uint8_t *key, int32_t *credit);
/** @} */

/**
 * @name BalanceSet
 * Writes a credit to the value blocks 61 and 62. Both are tried, and the first failure is
 * returned: after one, BalanceGet() may give the old credit or the new.
 *
 * - `key`: `QOR_MIFARE_KEY_SIZE(auth_mode)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS balance_set_creditHnd(QOR_HANDLE *handle, uint8_t auth_mode, const uint8_t *key,
    int32_t credit);
QOR_API QOR_STATUS BalanceSetM(QOR_HANDLE *handle, uint8_t auth_mode, const uint8_t *key,
    int32_t credit);
QOR_API QOR_STATUS BalanceSet(uint8_t auth_mode, const uint8_t *key, int32_t credit);
/** @} */

QOR_END_DECLS

#endif
