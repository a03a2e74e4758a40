/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * ISO/IEC 7816-4 APDUs to the card in the field, or to the one in the contact slot.
 *
 * Call SetISO14443_4_Mode() first, and s_block_deselect() at the end. A card's refusal is still
 * QOR_OK: look at the status word. QOR_APDU_TRANSCEIVE_ERROR means that the reader brought no
 * response.
 */
#ifndef QOR_APDU_H
#define QOR_APDU_H

#include <qor/common.h>
#include <qor/iso14443_4.h>

QOR_BEGIN_DECLS

/** The longest response: 65,536 bytes of data and the status word. */
#define QOR_MAX_RESPONSE_APDU 65538

#define QOR_APDU_TEXT_SIZE 8192

/** The last response of APDUHexStrTransceive(), on any reader and any thread. */
QOR_API extern char szRApdu[QOR_APDU_TEXT_SIZE];

/**
 * @name APDUTransceive
 * Builds a command from its fields and exchanges it.
 *
 * `data` is null exactly when `nc` is 0, and `nc` is at most 255. `ne` brings the size of
 * `response`, which is also sent as Le if `send_le` is set: at most 256 with data, and 32,767
 * without. It comes back as the number of data bytes in the response, whose SW1 and SW2 go to
 * `sw`.
 *
 * QOR_BUFFER_SIZE_EXCEEDED when the data does not fit: none is copied, but `ne` and `sw` are set.
 * QOR_READING_ERROR for a response without a status word.
 *
 * - `data`: `nc` bytes, read.
 * - `response`: `ne` bytes, written.
 * @{
 */
QOR_API QOR_STATUS APDUTransceiveHnd(QOR_HANDLE *handle, uint8_t cla, uint8_t ins, uint8_t p1,
    uint8_t p2, const uint8_t *data, uint32_t nc, uint8_t *response, uint32_t *ne, uint8_t send_le,
    uint8_t sw[2]);
QOR_API QOR_STATUS APDUTransceiveM(QOR_HANDLE *handle, uint8_t cla, uint8_t ins, uint8_t p1,
    uint8_t p2, const uint8_t *data, uint32_t nc, uint8_t *response, uint32_t *ne, uint8_t send_le,
    uint8_t sw[2]);
QOR_API QOR_STATUS APDUTransceive(uint8_t cla, uint8_t ins, uint8_t p1, uint8_t p2,
    const uint8_t *data, uint32_t nc, uint8_t *response, uint32_t *ne, uint8_t send_le,
    uint8_t sw[2]);
/** @} */

/**
 * As APDUTransceive(), for a command without data whose Le always has the three-byte form.
 *
 * - `data`: `nc` bytes, read.
 * - `response`: `ne` bytes, written.
 */
QOR_API QOR_STATUS APDUTransceiveForceExtendedHnd(QOR_HANDLE *handle, uint8_t cla, uint8_t ins,
    uint8_t p1, uint8_t p2, const uint8_t *data, uint32_t nc, uint8_t *response, uint32_t *ne,
    uint8_t send_le, uint8_t sw[2]);

/**
 * @name APDUPlainTransceive
 * Exchanges a command of 4 to 65,544 bytes (QOR_MAX_SIZE_EXCEEDED above that) as it is. `r_apdu`
 * gets the whole response, with its status word.
 *
 * There is no way to state the size of `r_apdu`, and a card may answer with more than it was asked
 * for. Give it QOR_MAX_RESPONSE_APDU bytes, or use APDUPlainTransceiveToHeap().
 *
 * - `c_apdu`: `c_apdu_length` bytes, read.
 * - `r_apdu`: at most `QOR_MAX_RESPONSE_APDU` bytes, written.
 * @{
 */
QOR_API QOR_STATUS APDUPlainTransceiveHnd(QOR_HANDLE *handle, const uint8_t *c_apdu,
    uint32_t c_apdu_length, uint8_t *r_apdu, uint32_t *r_apdu_length);
QOR_API QOR_STATUS APDUPlainTransceiveM(QOR_HANDLE *handle, const uint8_t *c_apdu,
    uint32_t c_apdu_length, uint8_t *r_apdu, uint32_t *r_apdu_length);
QOR_API QOR_STATUS APDUPlainTransceive(const uint8_t *c_apdu, uint32_t c_apdu_length,
    uint8_t *r_apdu, uint32_t *r_apdu_length);
/** @} */

/**
 * @name APDUPlainTransceiveToHeap
 * As APDUPlainTransceive(), into a buffer that the caller releases with VXFree(). After a failure
 * `r_apdu` is null.
 *
 * - `c_apdu`: `c_apdu_length` bytes, read; may be null.
 * - `r_apdu`: allocated on success; release it with VXFree().
 * @{
 */
QOR_API QOR_STATUS APDUPlainTransceiveToHeapHnd(QOR_HANDLE *handle, const uint8_t *c_apdu,
    uint32_t c_apdu_length, uint8_t **r_apdu, uint32_t *r_apdu_length);
QOR_API QOR_STATUS APDUPlainTransceiveToHeapM(QOR_HANDLE *handle, const uint8_t *c_apdu,
    uint32_t c_apdu_length, uint8_t **r_apdu, uint32_t *r_apdu_length);
QOR_API QOR_STATUS APDUPlainTransceiveToHeap(const uint8_t *c_apdu, uint32_t c_apdu_length,
    uint8_t **r_apdu, uint32_t *r_apdu_length);
/** @} */

/**
 * @name APDUHexStrTransceive
 * As APDUPlainTransceive(), in hex digits. `r_apdu` is pointed at `szRApdu`, which then holds the
 * response in upper case. QOR_MAX_SIZE_EXCEEDED for a command above 1,024 characters or a response
 * above 4,095 bytes.
 * @{
 */
QOR_API QOR_STATUS APDUHexStrTransceiveHnd(QOR_HANDLE *handle, const char *c_apdu, char **r_apdu);
QOR_API QOR_STATUS APDUHexStrTransceiveM(QOR_HANDLE *handle, const char *c_apdu, char **r_apdu);
QOR_API QOR_STATUS APDUHexStrTransceive(const char *c_apdu, char **r_apdu);
/** @} */

QOR_END_DECLS

#endif
