/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * A DESFire card as an NFC Forum Type 4 tag. Everyone may read such a tag. Writing needs an AES
 * key that is fixed when the library is built (QOR_DESFIRE_NDEF_KEY): zeros by default.
 */
#ifndef QOR_DESFIRE_NDEF_H
#define QOR_DESFIRE_NDEF_H

#include <qor/common.h>

QOR_BEGIN_DECLS

#define QOR_DESFIRE_MAX_NDEF_MESSAGE 65535
/** With its terminator. */
#define QOR_DESFIRE_NDEF_TEXT_SIZE 10001

/**
 * @name Qor_int_DesfireNDEFFormat
 * ERASES the card and prepares it with an NDEF file of `file_size` bytes; 0 takes the free memory.
 * The card's master key must be the factory's DES key or the library's AES key, and is the latter
 * afterwards. Any failure is QOR_NDEF_CARD_FORMAT_ERROR, and may leave the card half prepared.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireNDEFFormat(uint32_t file_size);
QOR_API QOR_STATUS Qor_int_DesfireNDEFFormatHnd(QOR_HANDLE *handle, uint32_t file_size);
/** @} */

/**
 * @name Qor_int_DesfireWriteNDEFMessage
 * Writes the start of the NDEF file. `data` is the message's length in two big-endian bytes, and
 * then the message. Any failure is QOR_WRITING_ERROR.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireWriteNDEFMessage(const uint8_t *data, uint16_t length);
QOR_API QOR_STATUS Qor_int_DesfireWriteNDEFMessageHnd(QOR_HANDLE *handle, const uint8_t *data,
    uint16_t length);
/** @} */

/**
 * @name Qor_int_DesfireReadNDEFMessage
 * Reads the NDEF message, without its length bytes, by APDUs: call SetISO14443_4_Mode() first. A
 * refusal and an empty message are QOR_APDU_TRANSCEIVE_ERROR. `length` is what the card delivered,
 * which may be less than it announced, and 0 after any failure.
 *
 * - `message`: at most `QOR_DESFIRE_MAX_NDEF_MESSAGE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireReadNDEFMessage(uint8_t *message, uint32_t *length);
QOR_API QOR_STATUS Qor_int_DesfireReadNDEFMessageHnd(QOR_HANDLE *handle, uint8_t *message,
    uint32_t *length);
/** @} */

/**
 * @name Qor_int_DesfireWriteNDEFPayload
 * Writes a message of one URI record that holds `uri` unabridged. More than 9,990 bytes is
 * QOR_MAX_SIZE_EXCEEDED; any other failure is QOR_WRITING_ERROR.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireWriteNDEFPayload(const char *uri);
QOR_API QOR_STATUS Qor_int_DesfireWriteNDEFPayloadHnd(QOR_HANDLE *handle, const char *uri);
/** @} */

/**
 * @name Qor_int_DesfireReadNDEFPayload
 * The payload of the first record, as far as the message holds it, as a text with its 0 bytes left
 * out. It fails as Qor_int_DesfireReadNDEFMessage() does, with QOR_NDEF_MESSAGE_NOT_FOUND when
 * there is no record, and with QOR_BUFFER_OVERFLOW for a text above 10,000 bytes.
 *
 * - `payload`: at most `QOR_DESFIRE_NDEF_TEXT_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireReadNDEFPayload(char *payload);
QOR_API QOR_STATUS Qor_int_DesfireReadNDEFPayloadHnd(QOR_HANDLE *handle, char *payload);
/** @} */

QOR_END_DECLS

#endif
