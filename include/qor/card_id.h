/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Which card is in the field. Without one, these give QOR_NO_CARD.
 */
#ifndef QOR_CARD_ID_H
#define QOR_CARD_ID_H

#include <qor/common.h>
#include <qor/card_type.h>

QOR_BEGIN_DECLS

/**
 * @name GetCardIdEx
 * The card's SAK and whole UID, with zeros after it. QOR_BUFFER_OVERFLOW for a UID above 10 bytes.
 * @{
 */
QOR_API QOR_STATUS GetCardIdExHnd(QOR_HANDLE *handle, uint8_t *sak, uint8_t uid[10],
    uint8_t *uid_size);
QOR_API QOR_STATUS GetCardIdExM(QOR_HANDLE *handle, uint8_t *sak, uint8_t uid[10],
    uint8_t *uid_size);
QOR_API QOR_STATUS GetCardIdEx(uint8_t *sak, uint8_t uid[10], uint8_t *uid_size);
/** @} */

/**
 * @name GetLastCardIdEx
 * As GetCardIdEx(), for the last card that the reader saw.
 * @{
 */
QOR_API QOR_STATUS GetLastCardIdExHnd(QOR_HANDLE *handle, uint8_t *sak, uint8_t uid[10],
    uint8_t *uid_size);
QOR_API QOR_STATUS GetLastCardIdExM(QOR_HANDLE *handle, uint8_t *sak, uint8_t uid[10],
    uint8_t *uid_size);
QOR_API QOR_STATUS GetLastCardIdEx(uint8_t *sak, uint8_t uid[10], uint8_t *uid_size);
/** @} */

/**
 * @name GetCardId
 * The reader's card-type byte, and the first four UID bytes as a little-endian number.
 * @{
 */
QOR_API QOR_STATUS GetCardIdHnd(QOR_HANDLE *handle, uint8_t *card_type, uint32_t *card_serial);
QOR_API QOR_STATUS GetCardIdM(QOR_HANDLE *handle, uint8_t *card_type, uint32_t *card_serial);
QOR_API QOR_STATUS GetCardId(uint8_t *card_type, uint32_t *card_serial);
/** @} */

/**
 * @name GetAtqaSak
 * The card's ISO/IEC 14443-3 answers to request and to select.
 * @{
 */
QOR_API QOR_STATUS GetAtqHnd(QOR_HANDLE *handle, uint16_t *atqa, uint8_t *sak);
QOR_API QOR_STATUS GetAtqaSakM(QOR_HANDLE *handle, uint16_t *atqa, uint8_t *sak);
QOR_API QOR_STATUS GetAtqaSak(uint16_t *atqa, uint8_t *sak);
/** @} */

/**
 * @name GetCardManufacturer
 * The name of the chip's maker, by the first byte of the UID.
 *
 * - `name`: at most `QOR_MANUFACTURER_NAME_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS GetCardManufacturerHnd(QOR_HANDLE *handle, char *name);
QOR_API QOR_STATUS GetCardManufacturerM(QOR_HANDLE *handle, char *name);
QOR_API QOR_STATUS GetCardManufacturer(char *name);
/** @} */

QOR_END_DECLS

#endif
