/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader's ISO/IEC 7816 slot, for a SAM or another contact card. While the APDU channel is
 * routed there, the functions of <qor/apdu.h> reach that card.
 */
#ifndef QOR_CONTACT_SLOT_H
#define QOR_CONTACT_SLOT_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name Open_ISO7816_Generic
 * Powers the card in the slot and gives its ATR: open_ISO7816_interface() in the reader's mode 1
 * and Open_ISO7816_Generic() in mode 4. `atr_length` brings the size of `atr`, and comes back
 * as that of the ATR. QOR_NO_MEMORY_ERROR when it does not fit.
 *
 * - `atr`: `atr_length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS open_ISO7816_interfaceM(QOR_HANDLE *handle, uint8_t *atr, uint8_t *atr_length);
QOR_API QOR_STATUS open_ISO7816_interface(uint8_t *atr, uint8_t *atr_length);
QOR_API QOR_STATUS Open_ISO7816_GenericM(QOR_HANDLE *handle, uint8_t *atr, uint8_t *atr_length);
QOR_API QOR_STATUS Open_ISO7816_Generic(uint8_t *atr, uint8_t *atr_length);
QOR_API QOR_STATUS open_ISO7816_interfaceHnd(QOR_HANDLE *handle, uint8_t *atr, uint8_t *atr_length,
    uint8_t mode);
/** @} */

/**
 * @name APDU_switch_to_ISO7816_interface
 * Routes the APDU channel to the open slot.
 * @{
 */
QOR_API QOR_STATUS APDU_switch_to_ISO7816_interfaceHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS APDU_switch_to_ISO7816_interfaceM(QOR_HANDLE *handle);
QOR_API QOR_STATUS APDU_switch_to_ISO7816_interface(void);
/** @} */

/**
 * @name APDU_switch_to_ISO14443_4_interface
 * Routes the APDU channel back to the card in the field.
 * @{
 */
QOR_API QOR_STATUS APDU_switch_to_ISO14443_4_interfaceHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS APDU_switch_to_ISO14443_4_interfaceM(QOR_HANDLE *handle);
QOR_API QOR_STATUS APDU_switch_to_ISO14443_4_interface(void);
/** @} */

/**
 * @name APDU_switch_off_from_ISO7816_interface
 * Takes the APDU channel off the slot.
 * @{
 */
QOR_API QOR_STATUS APDU_switch_off_from_ISO7816_interfaceHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS APDU_switch_off_from_ISO7816_interfaceM(QOR_HANDLE *handle);
QOR_API QOR_STATUS APDU_switch_off_from_ISO7816_interface(void);
/** @} */

/**
 * @name close_ISO7816_interface_APDU_ISO14443_4
 * Closes the slot, and routes the APDU channel to the card in the field.
 * @{
 */
QOR_API QOR_STATUS close_ISO7816_interface_APDU_ISO14443_4Hnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS close_ISO7816_interface_APDU_ISO14443_4M(QOR_HANDLE *handle);
QOR_API QOR_STATUS close_ISO7816_interface_APDU_ISO14443_4(void);
/** @} */

/**
 * @name close_ISO7816_interface_no_APDU
 * Closes the slot, and leaves the APDU channel off.
 * @{
 */
QOR_API QOR_STATUS close_ISO7816_interface_no_APDUHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS close_ISO7816_interface_no_APDUM(QOR_HANDLE *handle);
QOR_API QOR_STATUS close_ISO7816_interface_no_APDU(void);
/** @} */

QOR_END_DECLS

#endif
