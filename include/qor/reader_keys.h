/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The MIFARE keys that the reader keeps, and the reader password.
 *
 * A password is 8 bytes, not a text. The library keeps no copy of a password or a key. A wrong
 * password is the reader's to refuse, as a rule with QOR_WRONG_PASSWORD.
 */
#ifndef QOR_READER_KEYS_H
#define QOR_READER_KEYS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name ReaderKeyWrite
 * Stores a key at `index`, by which card commands then name it. The reader may answer
 * QOR_KEYS_LOCKED or QOR_MAX_KEY_INDEX_EXCEEDED.
 * @{
 */
QOR_API QOR_STATUS ReaderKeyWriteHnd(QOR_HANDLE *handle, const uint8_t key[6], uint8_t index);
QOR_API QOR_STATUS ReaderKeyWriteM(QOR_HANDLE *handle, const uint8_t key[6], uint8_t index);
QOR_API QOR_STATUS ReaderKeyWrite(const uint8_t key[6], uint8_t index);
/** @} */

/**
 * @name ReaderKeysLock
 * Locks the key store against writing.
 * @{
 */
QOR_API QOR_STATUS ReaderKeysLockHnd(QOR_HANDLE *handle, const uint8_t password[8]);
QOR_API QOR_STATUS ReaderKeysLockM(QOR_HANDLE *handle, const uint8_t password[8]);
QOR_API QOR_STATUS ReaderKeysLock(const uint8_t password[8]);
/** @} */

/**
 * @name ReaderKeysUnlock
 * Opens the key store for writing again.
 * @{
 */
QOR_API QOR_STATUS ReaderKeysUnlockHnd(QOR_HANDLE *handle, const uint8_t password[8]);
QOR_API QOR_STATUS ReaderKeysUnlockM(QOR_HANDLE *handle, const uint8_t password[8]);
QOR_API QOR_STATUS ReaderKeysUnlock(const uint8_t password[8]);
/** @} */

/**
 * @name ChangeReaderPassword
 * Changes the reader password.
 * @{
 */
QOR_API QOR_STATUS ChangeReaderPasswordHnd(QOR_HANDLE *handle, const uint8_t old_password[8],
    const uint8_t new_password[8]);
QOR_API QOR_STATUS ChangeReaderPasswordM(QOR_HANDLE *handle, const uint8_t old_password[8],
    const uint8_t new_password[8]);
QOR_API QOR_STATUS ChangeReaderPassword(const uint8_t old_password[8],
    const uint8_t new_password[8]);
/** @} */

/**
 * @name ChangeReaderJobId
 * Sets the reader's job identifier. Its two bytes are sent in the order given.
 * @{
 */
QOR_API QOR_STATUS ChangeReaderJobIdHnd(QOR_HANDLE *handle, const uint8_t job_id[2],
    const uint8_t password[8]);
QOR_API QOR_STATUS ChangeReaderJobIdM(QOR_HANDLE *handle, const uint8_t job_id[2],
    const uint8_t password[8]);
QOR_API QOR_STATUS ChangeReaderJobId(const uint8_t job_id[2], const uint8_t password[8]);
/** @} */

QOR_END_DECLS

#endif
