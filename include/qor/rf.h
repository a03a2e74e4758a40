/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The RF field, the speeds on the air and the selection of cards.
 */
#ifndef QOR_RF_H
#define QOR_RF_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name ReaderRfOn
 * Resets the RF field, which restarts the cards in it, or switches it on or off.
 * @{
 */
QOR_API QOR_STATUS ReaderRfResetM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderRfReset(void);
QOR_API QOR_STATUS ReaderRfOnM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderRfOn(void);
QOR_API QOR_STATUS ReaderRfOffM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderRfOff(void);
/** @} */

/**
 * The same by number: 0 resets, 1 is on and 2 is off. Any other `mode` is the reader's to judge.
 */
QOR_API QOR_STATUS ReaderRfResetHnd(QOR_HANDLE *handle, uint8_t mode);

/**
 * @name SetSpeedPermanently
 * Stores the reader's two RF speed codes, which it keeps without power. The codes are the
 * firmware's.
 * @{
 */
QOR_API QOR_STATUS SetSpeedPermanentlyHnd(QOR_HANDLE *handle, uint8_t first, uint8_t second);
QOR_API QOR_STATUS SetSpeedPermanentlyM(QOR_HANDLE *handle, uint8_t first, uint8_t second);
QOR_API QOR_STATUS SetSpeedPermanently(uint8_t first, uint8_t second);
/** @} */

/**
 * @name GetSpeedParameters
 * Reads the two RF speed codes.
 * @{
 */
QOR_API QOR_STATUS GetSpeedParametersHnd(QOR_HANDLE *handle, uint8_t *first, uint8_t *second);
QOR_API QOR_STATUS GetSpeedParametersM(QOR_HANDLE *handle, uint8_t *first, uint8_t *second);
QOR_API QOR_STATUS GetSpeedParameters(uint8_t *first, uint8_t *second);
/** @} */

/**
 * @name QorSetBadSelectCardNrMax
 * Sets how many failed card selections the reader tolerates. The command carries a check byte,
 * made with the build settings QOR_BAD_SELECT_MASK and QOR_BAD_SELECT_ADDEND, which have to be
 * those of the firmware.
 * @{
 */
QOR_API QOR_STATUS QorSetBadSelectNrHnd(QOR_HANDLE *handle, uint8_t count);
QOR_API QOR_STATUS QorSetBadSelectCardNrMaxM(QOR_HANDLE *handle, uint8_t count);
QOR_API QOR_STATUS QorSetBadSelectCardNrMax(uint8_t count);
/** @} */

/**
 * @name QorGetBadSelectCardNrMax
 * Reads that limit.
 * @{
 */
QOR_API QOR_STATUS QorGetBadSelectNrHnd(QOR_HANDLE *handle, uint8_t *count);
QOR_API QOR_STATUS QorGetBadSelectCardNrMaxM(QOR_HANDLE *handle, uint8_t *count);
QOR_API QOR_STATUS QorGetBadSelectCardNrMax(uint8_t *count);
/** @} */

/**
 * @name CheckUidChangeable
 * QOR_OK when the reader finds that the UID of the card in the field can be changed.
 * @{
 */
QOR_API QOR_STATUS CheckUidChangeableHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS CheckUidChangeableM(QOR_HANDLE *handle);
QOR_API QOR_STATUS CheckUidChangeable(void);
/** @} */

QOR_END_DECLS

#endif
