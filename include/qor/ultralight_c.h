/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * MIFARE Ultralight C, with its 2K3DES key. The host authenticates through the reader's
 * transparent mode, which needs a serial or FTDI link and leaves its read time-out at 500 ms.
 */
#ifndef QOR_ULTRALIGHT_C_H
#define QOR_ULTRALIGHT_C_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name ULC_ExternalAuth_PK
 * QOR_OK when the card proves that it has `key`, and otherwise QOR_AUTH_ERROR.
 * @{
 */
QOR_API QOR_STATUS ULC_ExternalAuth_PKHnd(QOR_HANDLE *handle, const uint8_t key[16]);
QOR_API QOR_STATUS ULC_ExternalAuth_PKM(QOR_HANDLE *handle, const uint8_t key[16]);
QOR_API QOR_STATUS ULC_ExternalAuth_PK(const uint8_t key[16]);
/** @} */

/**
 * Authenticates, and reads pages of 4 bytes. QOR_AUTH_ERROR when the card's answers do not verify,
 * QOR_COMMUNICATION_BREAK when it breaks the authentication off, QOR_COMMUNICATION_ERROR when an
 * answer of it is longer than it should be, and QOR_READING_ERROR at the first page that the card
 * does not give, exactly and with its CRC.
 *
 * - `data`: `4 * page_count` bytes, written.
 */
QOR_API QOR_STATUS ULC_ExtAuthRead_PKHnd(QOR_HANDLE *handle, uint8_t *data, uint8_t first_page,
    uint8_t page_count, const uint8_t key[16]);

/**
 * The same for writing: QOR_WRITING_ERROR at the first page that the card does not take.
 *
 * - `data`: `4 * page_count` bytes, read.
 */
QOR_API QOR_STATUS ULC_ExtAuthWrite_PKHnd(QOR_HANDLE *handle, const uint8_t *data,
    uint8_t first_page, uint8_t page_count, const uint8_t key[16]);

/**
 * @name ULC_write_3des_key
 * Gives the card a new key, after authenticating with `old_key`, with the factory key, or not at
 * all where the key pages are still open. In the _internal forms the reader authenticates.
 *
 * The key takes four writes. A card that leaves the field between them keeps a part of each key.
 * @{
 */
QOR_API QOR_STATUS ULC_write_3des_keyM(QOR_HANDLE *handle, const uint8_t new_key[16],
    const uint8_t old_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key(const uint8_t new_key[16], const uint8_t old_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_factory_keyM(QOR_HANDLE *handle, const uint8_t new_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_factory_key(const uint8_t new_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_no_authM(QOR_HANDLE *handle, const uint8_t new_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_no_auth(const uint8_t new_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_internalM(QOR_HANDLE *handle, const uint8_t new_key[16],
    const uint8_t old_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_internal(const uint8_t new_key[16],
    const uint8_t old_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_factory_key_internalM(QOR_HANDLE *handle,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_factory_key_internal(const uint8_t new_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_no_auth_internalM(QOR_HANDLE *handle,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_no_auth_internal(const uint8_t new_key[16]);
/** @} */

/**
 * @name ULC_write_3des_keyHND
 * The same by `mode`: 0 without authentication, 1 with `old_key`, 2 with the factory key.
 *
 * - `old_key`: may be null.
 * @{
 */
QOR_API QOR_STATUS ULC_write_3des_keyHND(QOR_HANDLE *handle, uint8_t mode,
    const uint8_t new_key[16], const uint8_t old_key[16]);
QOR_API QOR_STATUS ULC_write_3des_key_internalHND(QOR_HANDLE *handle, uint8_t mode,
    const uint8_t new_key[16], const uint8_t old_key[16]);
/** @} */

QOR_END_DECLS

#endif
