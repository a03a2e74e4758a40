/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Card sizes, and the counters, version and tamper status of Ultralight and NTAG tags. An answer
 * of the wrong length is QOR_BUFFER_OVERFLOW.
 */
#ifndef QOR_TAG_QUERIES_H
#define QOR_TAG_QUERIES_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The size of the password block of ReadCounterHnd(). */
#define QOR_COUNTER_PASSWORD_SIZE(mode) ((mode) == 0x61 ? 6 : (mode) == 1 ? 2 : 0)

/** A Type 2 tag's answer to GET_VERSION. */
typedef struct QOR_T2T_VERSION {
  uint8_t header;
  uint8_t vendor_id;
  uint8_t product_type;
  uint8_t product_subtype;
  uint8_t major_product_version;
  uint8_t minor_product_version;
  uint8_t storage_size;
  uint8_t protocol_type;
} QOR_T2T_VERSION;

/**
 * @name GetCardSize
 * The bytes that the card in the field has for data, and in all. For a type whose size is not
 * known both are 0 and the status is QOR_UNSUPPORTED_CARD_TYPE.
 * @{
 */
QOR_API QOR_STATUS GetCardSizeHnd(QOR_HANDLE *handle, uint32_t *linear_size, uint32_t *total_size);
QOR_API QOR_STATUS GetCardSizeM(QOR_HANDLE *handle, uint32_t *linear_size, uint32_t *total_size);
QOR_API QOR_STATUS GetCardSize(uint32_t *linear_size, uint32_t *total_size);
/** @} */

/**
 * @name ReadCounter
 * Reads one of the tag's one-way counters.
 * @{
 */
QOR_API QOR_STATUS ReadCounterM(QOR_HANDLE *handle, uint8_t counter, uint32_t *value);
QOR_API QOR_STATUS ReadCounter(uint8_t counter, uint32_t *value);
/** @} */

/**
 * Reads a counter, with a password: mode 0x61 takes the password and its acknowledge (6 bytes),
 * mode 1 the index of a password in the reader (and a second byte), any other mode none.
 *
 * - `password`: `QOR_COUNTER_PASSWORD_SIZE(mode)` bytes, read.
 */
QOR_API QOR_STATUS ReadCounterHnd(QOR_HANDLE *handle, uint8_t counter, uint32_t *value,
    uint8_t mode, const uint8_t *password);

/**
 * @name ReadNFCCounter
 * Reads an NTAG's NFC counter, which counts the times that the tag was read.
 * @{
 */
QOR_API QOR_STATUS ReadNFCCounterM(QOR_HANDLE *handle, uint32_t *value);
QOR_API QOR_STATUS ReadNFCCounter(uint32_t *value);
/** @} */

/**
 * @name ReadNFCCounterPwdAuth_RK
 * As ReadNFCCounter(), with a password that the reader holds.
 * @{
 */
QOR_API QOR_STATUS ReadNFCCounterPwdAuth_RKM(QOR_HANDLE *handle, uint32_t *value,
    uint8_t password_index);
QOR_API QOR_STATUS ReadNFCCounterPwdAuth_RK(uint32_t *value, uint8_t password_index);
/** @} */

/**
 * @name ReadNFCCounterPwdAuth_PK
 * As ReadNFCCounter(), with the 4-byte password and its 2-byte acknowledge.
 * @{
 */
QOR_API QOR_STATUS ReadNFCCounterPwdAuth_PKM(QOR_HANDLE *handle, uint32_t *value,
    const uint8_t password[6]);
QOR_API QOR_STATUS ReadNFCCounterPwdAuth_PK(uint32_t *value, const uint8_t password[6]);
/** @} */

/**
 * @name IncrementCounter
 * Adds to one of an Ultralight EV1's one-way counters. This cannot be undone.
 * @{
 */
QOR_API QOR_STATUS IncrementCounterHnd(QOR_HANDLE *handle, uint8_t counter, uint32_t increment);
QOR_API QOR_STATUS IncrementCounterM(QOR_HANDLE *handle, uint8_t counter, uint32_t increment);
QOR_API QOR_STATUS IncrementCounter(uint8_t counter, uint32_t increment);
/** @} */

/**
 * @name GetNfcT2TVersion
 * A Type 2 tag's answer to GET_VERSION; zeros on failure.
 * @{
 */
QOR_API QOR_STATUS GetNfcT2TVersionHnd(QOR_HANDLE *handle, uint8_t version[8]);
QOR_API QOR_STATUS GetNfcT2TVersionM(QOR_HANDLE *handle, uint8_t version[8]);
QOR_API QOR_STATUS GetNfcT2TVersion(uint8_t version[8]);
/** @} */

/** Names the bytes of GetNfcT2TVersion(). */
QOR_API void NfcT2TSafeConvertVersion(QOR_T2T_VERSION *record, const uint8_t version[8]);

/**
 * @name ReadTTStatus
 * The tamper message and the tamper wire's status of an NTAG 213 TT.
 * @{
 */
QOR_API QOR_STATUS ReadTTStatusHnd(QOR_HANDLE *handle, uint8_t tt_message[4], uint8_t *tt_status);
QOR_API QOR_STATUS ReadTTStatusM(QOR_HANDLE *handle, uint8_t tt_message[4], uint8_t *tt_status);
QOR_API QOR_STATUS ReadTTStatus(uint8_t tt_message[4], uint8_t *tt_status);
/** @} */

QOR_END_DECLS

#endif
