/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * NDEF records on the card in the field: Type 2 tags (Ultralight, NTAG), Type 4 tags, and MIFARE
 * Classic and Plus SL1 cards. Any other card gives QOR_NDEF_UNSUPPORTED_CARD_TYPE. Messages and
 * records count from 1, and a number that the card lacks gives QOR_NDEF_MESSAGE_NOT_FOUND. Nearly
 * every card has just one message. A Type 4 tag has only one, and there writes and erases take any
 * message number. For URIs, texts and the like, see <qor/ndef_typed.h>.
 *
 * The handle keeps what it last read for 2000 ms, and reads within that time do not ask the card:
 * they give the same records even if it has been swapped, or changed by other means. Counting
 * always reads the card, and so does the first read after a write, an erase or a format below.
 *
 * If the card leaves the field during a write, its earlier records can still be read, and the
 * write can be repeated. The exception is a message on a Type 2 or MIFARE card whose length field
 * has to change size, as it does when the message grows past 254 bytes or shrinks below 255: the
 * message is then moved, and emptied first, so if the card leaves during the move, it is left
 * empty. An erase that is cut short otherwise leaves the message with all its records or with
 * those that the erase leaves, so count them before repeating it. On Type 2 and MIFARE cards, a
 * cut-short move or erase can also put a TLV that follows the message, such as a second message,
 * out of reach. A format that is cut short, also one that a write began, is finished by
 * ndef_card_initialization().
 */
#ifndef QOR_NDEF_H
#define QOR_NDEF_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** Room for any record's type, or its ID. */
#define QOR_NDEF_NAME_SIZE 255
/** Room for any record's payload. A known payload needs 30 bytes more than its length. */
#define QOR_NDEF_PAYLOAD_SIZE 10030
/** Room for the counts of 255 messages. Each message on the card needs two bytes. */
#define QOR_NDEF_COUNTS_SIZE 510

/**
 * @name get_ndef_record_count
 * Counts the card's messages, its records and its empty messages; each count stops at 255.
 * `by_message` receives two bytes for each message: its number, and how many records it has.
 * QOR_WRONG_NDEF_CARD_FORMAT when the card is not formatted, or the lengths on it do not add up.
 * A MIFARE card that is not formatted gives QOR_AUTH_ERROR or QOR_MAD_NOT_ENABLED.
 *
 * - `by_message`: at most `QOR_NDEF_COUNTS_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS get_ndef_record_countHnd(QOR_HANDLE *handle, uint8_t *messages, uint8_t *records,
    uint8_t *by_message, uint8_t *empty_messages);
QOR_API QOR_STATUS get_ndef_record_countM(QOR_HANDLE *handle, uint8_t *messages, uint8_t *records,
    uint8_t *by_message, uint8_t *empty_messages);
QOR_API QOR_STATUS get_ndef_record_count(uint8_t *messages, uint8_t *records, uint8_t *by_message,
    uint8_t *empty_messages);
/** @} */

/**
 * @name read_ndef_record
 * Reads one record. Nothing is terminated. The payload of a URI record (type "U") is given as the
 * whole URI, with its prefix spelt out. Fails as get_ndef_record_count() does.
 *
 * - `type`: at most `QOR_NDEF_NAME_SIZE` bytes, written.
 * - `id`: at most `QOR_NDEF_NAME_SIZE` bytes, written.
 * - `payload`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS read_ndef_recordHnd(QOR_HANDLE *handle, uint8_t message_number,
    uint8_t record_number, uint8_t *tnf, uint8_t *type, uint8_t *type_length, uint8_t *id,
    uint8_t *id_length, uint8_t *payload, uint32_t *payload_length);
QOR_API QOR_STATUS read_ndef_recordM(QOR_HANDLE *handle, uint8_t message_number,
    uint8_t record_number, uint8_t *tnf, uint8_t *type, uint8_t *type_length, uint8_t *id,
    uint8_t *id_length, uint8_t *payload, uint32_t *payload_length);
QOR_API QOR_STATUS read_ndef_record(uint8_t message_number, uint8_t record_number, uint8_t *tnf,
    uint8_t *type, uint8_t *type_length, uint8_t *id, uint8_t *id_length, uint8_t *payload,
    uint32_t *payload_length);
/** @} */

/**
 * @name write_ndef_record
 * Adds a record to the end of a message. The payload is stored as it is, so that of a URI record
 * starts with its prefix code. TNF 5 and 6 have no type, and TNF 0 and 7 add nothing.
 *
 * A Type 2 or MIFARE card without a valid directory is formatted first, as by
 * ndef_card_initialization(), and `card_formatted` is then 1. A record that does not fit in the
 * free space behind the message gives QOR_BUFFER_OVERFLOW, and the card is left as it was.
 *
 * - `type`: `type_length` bytes, read.
 * - `id`: `id_length` bytes, read.
 * - `payload`: `payload_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS write_ndef_recordHnd(QOR_HANDLE *handle, uint8_t message_number,
    const uint8_t *tnf, const uint8_t *type, const uint8_t *type_length, const uint8_t *id,
    const uint8_t *id_length, const uint8_t *payload, const uint32_t *payload_length,
    uint8_t *card_formatted);
QOR_API QOR_STATUS write_ndef_recordM(QOR_HANDLE *handle, uint8_t message_number,
    const uint8_t *tnf, const uint8_t *type, const uint8_t *type_length, const uint8_t *id,
    const uint8_t *id_length, const uint8_t *payload, const uint32_t *payload_length,
    uint8_t *card_formatted);
QOR_API QOR_STATUS write_ndef_record(uint8_t message_number, const uint8_t *tnf,
    const uint8_t *type, const uint8_t *type_length, const uint8_t *id, const uint8_t *id_length,
    const uint8_t *payload, const uint32_t *payload_length, uint8_t *card_formatted);
/** @} */

/**
 * @name write_ndef_record_mirroring
 * write_ndef_record(), and then has an NTAG 210, 212, 213, 215 or 216 show its UID, its read
 * counter (from the 213 on) or both as hex text, from byte `mirror_position` of the payload. Leave
 * room there: 14 characters for the UID, 6 for the counter, and one between them. With neither,
 * the mirror is switched off. QOR_UNSUPPORTED_CARD_TYPE for a mirror that the card lacks, and
 * QOR_PARAMETERS_ERROR for a position outside the payload.
 *
 * - `type`: `type_length` bytes, read.
 * - `id`: `id_length` bytes, read.
 * - `payload`: `payload_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS write_ndef_record_mirroringM(QOR_HANDLE *handle, uint8_t message_number,
    const uint8_t *tnf, const uint8_t *type, const uint8_t *type_length, const uint8_t *id,
    const uint8_t *id_length, const uint8_t *payload, const uint32_t *payload_length,
    uint8_t *card_formatted, uint32_t mirror_uid, uint32_t mirror_counter,
    uint16_t mirror_position);
QOR_API QOR_STATUS write_ndef_record_mirroring(uint8_t message_number, const uint8_t *tnf,
    const uint8_t *type, const uint8_t *type_length, const uint8_t *id, const uint8_t *id_length,
    const uint8_t *payload, const uint32_t *payload_length, uint8_t *card_formatted,
    uint32_t mirror_uid, uint32_t mirror_counter, uint16_t mirror_position);
/** @} */

/**
 * @name write_ndef_record_mirroring_tt
 * write_ndef_record_mirroring(), with the tamper message of an NTAG 213 TT as a third choice.
 *
 * - `type`: `type_length` bytes, read.
 * - `id`: `id_length` bytes, read.
 * - `payload`: `payload_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS write_ndef_record_mirroringHnd(QOR_HANDLE *handle, uint8_t message_number,
    const uint8_t *tnf, const uint8_t *type, const uint8_t *type_length, const uint8_t *id,
    const uint8_t *id_length, const uint8_t *payload, const uint32_t *payload_length,
    uint8_t *card_formatted, uint32_t mirror_uid, uint32_t mirror_counter,
    uint32_t mirror_tamper_message, uint16_t mirror_position);
QOR_API QOR_STATUS write_ndef_record_mirroring_ttM(QOR_HANDLE *handle, uint8_t message_number,
    const uint8_t *tnf, const uint8_t *type, const uint8_t *type_length, const uint8_t *id,
    const uint8_t *id_length, const uint8_t *payload, const uint32_t *payload_length,
    uint8_t *card_formatted, uint32_t mirror_uid, uint32_t mirror_counter,
    uint32_t mirror_tamper_message, uint16_t mirror_position);
QOR_API QOR_STATUS write_ndef_record_mirroring_tt(uint8_t message_number, const uint8_t *tnf,
    const uint8_t *type, const uint8_t *type_length, const uint8_t *id, const uint8_t *id_length,
    const uint8_t *payload, const uint32_t *payload_length, uint8_t *card_formatted,
    uint32_t mirror_uid, uint32_t mirror_counter, uint32_t mirror_tamper_message,
    uint16_t mirror_position);
/** @} */

/**
 * @name erase_last_ndef_record
 * Removes the last record of a message. An empty message gives QOR_NDEF_MESSAGE_NOT_FOUND, but
 * QOR_OK on a Type 4 tag. There, erasing only shortens the message: the bytes stay in the file.
 * @{
 */
QOR_API QOR_STATUS erase_last_ndef_recordHnd(QOR_HANDLE *handle, uint8_t message_number);
QOR_API QOR_STATUS erase_last_ndef_recordM(QOR_HANDLE *handle, uint8_t message_number);
QOR_API QOR_STATUS erase_last_ndef_record(uint8_t message_number);
/** @} */

/**
 * @name erase_all_ndef_records
 * Leaves a message empty.
 * @{
 */
QOR_API QOR_STATUS erase_all_ndef_recordsHnd(QOR_HANDLE *handle, uint8_t message_number);
QOR_API QOR_STATUS erase_all_ndef_recordsM(QOR_HANDLE *handle, uint8_t message_number);
QOR_API QOR_STATUS erase_all_ndef_records(uint8_t message_number);
/** @} */

/**
 * @name ndef_card_initialization
 * Formats the card, so that it holds one empty message. On a Type 2 tag this sets the capability
 * container for good. A MIFARE card is given to NDEF as a whole, whatever its directory said;
 * its sectors must have the transport key, or the NDEF keys already: else QOR_AUTH_ERROR, and
 * nothing is written. QOR_NDEF_CARD_FORMAT_ERROR when the card does not hold what was written,
 * and, with nothing written, for a Type 2 tag whose one-time bits in page 3 rule out a valid
 * capability container.
 * @{
 */
QOR_API QOR_STATUS ndef_card_initializationHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ndef_card_initializationM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ndef_card_initialization(void);
/** @} */

QOR_END_DECLS

#endif
