/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader's EEPROM, by address. The library itself writes addresses 602 to 620 (the SAM unlock
 * record), 621 to 636 (the reader identifier) and 682 to 826 (the emulated tag).
 */
#ifndef QOR_EEPROM_H
#define QOR_EEPROM_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name ReaderEepromRead
 * Reads up to 128 bytes; more is QOR_MAX_SIZE_EXCEEDED. The command carries what `data` holds on
 * entry to the reader, so clear the buffer first.
 *
 * - `data`: `length` bytes, read and written.
 * @{
 */
QOR_API QOR_STATUS ReaderEepromReadHnd(QOR_HANDLE *handle, uint8_t *data, uint32_t address,
    uint32_t length);
QOR_API QOR_STATUS ReaderEepromReadM(QOR_HANDLE *handle, uint8_t *data, uint32_t address,
    uint32_t length);
QOR_API QOR_STATUS ReaderEepromRead(uint8_t *data, uint32_t address, uint32_t length);
/** @} */

/**
 * @name ReaderEepromWrite
 * Writes up to 128 bytes under the reader password; more is QOR_MAX_SIZE_EXCEEDED.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS ReaderEepromWriteHnd(QOR_HANDLE *handle, const uint8_t *data, uint32_t address,
    uint32_t length, const uint8_t password[8]);
QOR_API QOR_STATUS ReaderEepromWriteM(QOR_HANDLE *handle, const uint8_t *data, uint32_t address,
    uint32_t length, const uint8_t password[8]);
QOR_API QOR_STATUS ReaderEepromWrite(const uint8_t *data, uint32_t address, uint32_t length,
    const uint8_t password[8]);
/** @} */

/**
 * @name EE_Read
 * Reads directly. Where the reader sends fewer than `length` bytes, the rest of `data` stays as
 * it was. A null `data` is QOR_NO_MEMORY_ERROR.
 *
 * - `data`: `length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS EE_ReadHnd(QOR_HANDLE *handle, uint32_t address, uint32_t length, uint8_t *data);
QOR_API QOR_STATUS EE_Read(uint32_t address, uint32_t length, uint8_t *data);
/** @} */

/**
 * @name EE_Write
 * Writes up to 184 bytes directly; more is QOR_MAX_SIZE_EXCEEDED. A null `data` is
 * QOR_NO_MEMORY_ERROR.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS EE_WriteHnd(QOR_HANDLE *handle, uint32_t address, uint32_t length,
    const uint8_t *data);
QOR_API QOR_STATUS EE_Write(uint32_t address, uint32_t length, const uint8_t *data);
/** @} */

/**
 * @name EE_Lock
 * Locks direct access, or unlocks it when `lock` is 0.
 * @{
 */
QOR_API QOR_STATUS EE_LockHnd(QOR_HANDLE *handle, const uint8_t password[8], uint8_t lock);
QOR_API QOR_STATUS EE_Lock(const uint8_t password[8], uint8_t lock);
/** @} */

/**
 * @name EE_Password_Change
 * Changes the password of EE_Lock().
 * @{
 */
QOR_API QOR_STATUS EE_Password_ChangeHnd(QOR_HANDLE *handle, const uint8_t old_password[8],
    const uint8_t new_password[8]);
QOR_API QOR_STATUS EE_Password_Change(const uint8_t old_password[8], const uint8_t new_password[8]);
/** @} */

/**
 * @name WriteReaderId
 * Stores the reader identifier.
 * @{
 */
QOR_API QOR_STATUS WriteReaderIdHnd(QOR_HANDLE *handle, const uint8_t id[16]);
QOR_API QOR_STATUS WriteReaderIdM(QOR_HANDLE *handle, const uint8_t id[16]);
QOR_API QOR_STATUS WriteReaderId(const uint8_t id[16]);
/** @} */

/**
 * @name WriteSamUnlockKey
 * Stores the key with which the reader unlocks its SAM, and the two bytes that go before it.
 * @{
 */
QOR_API QOR_STATUS WriteSamUnlockKeyHnd(QOR_HANDLE *handle, uint8_t first, uint8_t second,
    const uint8_t key[16]);
QOR_API QOR_STATUS WriteSamUnlockKeyM(QOR_HANDLE *handle, uint8_t first, uint8_t second,
    const uint8_t key[16]);
QOR_API QOR_STATUS WriteSamUnlockKey(uint8_t first, uint8_t second, const uint8_t key[16]);
/** @} */

QOR_END_DECLS

#endif
