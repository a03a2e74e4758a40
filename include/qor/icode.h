/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Passwords and protection of ICODE and other ISO/IEC 15693 tags.
 *
 * A tag password is 4 bytes. The `_PK` functions take passwords from the caller; the others name
 * passwords that the reader holds by their index. The `_hnd` functions take both, send both, and
 * leave the choice to `mode`: 0x61 for the caller's, 1 for the reader's, 0 for no authentication.
 * There a null password stands for zeros.
 */
#ifndef QOR_ICODE_H
#define QOR_ICODE_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name icode_write_password
 * Replaces the tag's password `identifier`.
 * @{
 */
QOR_API QOR_STATUS icode_write_passwordM(QOR_HANDLE *handle, uint8_t identifier,
    uint8_t current_index, uint8_t new_index);
QOR_API QOR_STATUS icode_write_password(uint8_t identifier, uint8_t current_index,
    uint8_t new_index);
/** @} */

/**
 * @name icode_write_password_PK
 * icode_write_password() with the caller's passwords.
 * @{
 */
QOR_API QOR_STATUS icode_write_password_PK_M(QOR_HANDLE *handle, uint8_t identifier,
    const uint8_t current_password[4], const uint8_t new_password[4]);
QOR_API QOR_STATUS icode_write_password_PK(uint8_t identifier, const uint8_t current_password[4],
    const uint8_t new_password[4]);
/** @} */

/**
 * icode_write_password() in any mode.
 *
 * - `current_password`: may be null.
 * - `new_password`: may be null.
 */
QOR_API QOR_STATUS icode_write_password_hnd(QOR_HANDLE *handle, uint8_t mode, uint8_t identifier,
    const uint8_t current_password[4], uint8_t current_index, const uint8_t new_password[4],
    uint8_t new_index);

/**
 * @name icode_protect_page
 * Protects the memory below and from `page` on. Each flag that is not 0 sets its bit of the tag's
 * protection status; in order they are 0x01, 0x02, 0x10 and 0x20.
 * @{
 */
QOR_API QOR_STATUS icode_protect_pageM(QOR_HANDLE *handle, uint8_t first_index,
    uint8_t second_index, uint8_t page, uint8_t read_low, uint8_t write_low, uint8_t read_high,
    uint8_t write_high);
QOR_API QOR_STATUS icode_protect_page(uint8_t first_index, uint8_t second_index, uint8_t page,
    uint8_t read_low, uint8_t write_low, uint8_t read_high, uint8_t write_high);
/** @} */

/**
 * @name icode_protect_page_PK
 * icode_protect_page() with the caller's passwords.
 * @{
 */
QOR_API QOR_STATUS icode_protect_page_PK_M(QOR_HANDLE *handle, const uint8_t first_password[4],
    const uint8_t second_password[4], uint8_t page, uint8_t read_low, uint8_t write_low,
    uint8_t read_high, uint8_t write_high);
QOR_API QOR_STATUS icode_protect_page_PK(const uint8_t first_password[4],
    const uint8_t second_password[4], uint8_t page, uint8_t read_low, uint8_t write_low,
    uint8_t read_high, uint8_t write_high);
/** @} */

/**
 * icode_protect_page() in any mode, with the protection status as one byte.
 *
 * - `first_password`: may be null.
 * - `second_password`: may be null.
 */
QOR_API QOR_STATUS icode_protect_page_hnd(QOR_HANDLE *handle, uint8_t mode,
    const uint8_t first_password[4], uint8_t first_index, const uint8_t second_password[4],
    uint8_t second_index, uint8_t page, uint8_t protection);

/**
 * @name icode_lock_block
 * Locks a block for good.
 * @{
 */
QOR_API QOR_STATUS icode_lock_blockM(QOR_HANDLE *handle, uint8_t first_index, uint8_t second_index,
    uint8_t block);
QOR_API QOR_STATUS icode_lock_block(uint8_t first_index, uint8_t second_index, uint8_t block);
/** @} */

/**
 * @name icode_lock_block_PK
 * icode_lock_block() with the caller's passwords.
 * @{
 */
QOR_API QOR_STATUS icode_lock_block_PK_M(QOR_HANDLE *handle, const uint8_t first_password[4],
    const uint8_t second_password[4], uint8_t block);
QOR_API QOR_STATUS icode_lock_block_PK(const uint8_t first_password[4],
    const uint8_t second_password[4], uint8_t block);
/** @} */

/**
 * @name iso15693_lock_block_no_auth
 * icode_lock_block() for a tag that needs no password.
 * @{
 */
QOR_API QOR_STATUS iso15693_lock_block_no_authM(QOR_HANDLE *handle, uint8_t block);
QOR_API QOR_STATUS iso15693_lock_block_no_auth(uint8_t block);
/** @} */

/**
 * icode_lock_block() in any mode.
 *
 * - `first_password`: may be null.
 * - `second_password`: may be null.
 */
QOR_API QOR_STATUS iso15693_lock_block_hnd(QOR_HANDLE *handle, uint8_t mode,
    const uint8_t first_password[4], uint8_t first_index, const uint8_t second_password[4],
    uint8_t second_index, uint8_t block);

/**
 * @name iso15693_get_multiply_block_security_status
 * Reads the security status of `count` blocks, a byte each. Where the reader reports on fewer, the
 * rest of `status` stays as it was.
 *
 * - `status`: `count` bytes, written.
 * @{
 */
QOR_API QOR_STATUS iso15693_get_multiply_block_security_status_hnd(QOR_HANDLE *handle,
    uint8_t first_block, uint8_t count, uint8_t *status);
QOR_API QOR_STATUS iso15693_get_multiply_block_security_statusM(QOR_HANDLE *handle,
    uint8_t first_block, uint8_t count, uint8_t *status);
QOR_API QOR_STATUS iso15693_get_multiply_block_security_status(uint8_t first_block, uint8_t count,
    uint8_t *status);
/** @} */

QOR_END_DECLS

#endif
