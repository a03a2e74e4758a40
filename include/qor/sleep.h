/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader's sleep mode.
 */
#ifndef QOR_SLEEP_H
#define QOR_SLEEP_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name QorEnterSleepMode
 * Puts the reader to sleep.
 * @{
 */
QOR_API QOR_STATUS QorEnterSleepModeHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS QorEnterSleepModeM(QOR_HANDLE *handle);
QOR_API QOR_STATUS QorEnterSleepMode(void);
/** @} */

/**
 * @name QorLeaveSleepMode
 * Wakes the reader: a byte to rouse it, and 10 ms later the command.
 * @{
 */
QOR_API QOR_STATUS QorLeaveSleepModeHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS QorLeaveSleepModeM(QOR_HANDLE *handle);
QOR_API QOR_STATUS QorLeaveSleepMode(void);
/** @} */

/**
 * @name AutoSleepSet
 * Sets when the reader falls asleep by itself. The unit of `value` is the firmware's.
 * @{
 */
QOR_API QOR_STATUS AutoSleepSetHnd(QOR_HANDLE *handle, uint8_t value);
QOR_API QOR_STATUS AutoSleepSetM(QOR_HANDLE *handle, uint8_t value);
QOR_API QOR_STATUS AutoSleepSet(uint8_t value);
/** @} */

/**
 * @name AutoSleepGet
 * Reads that setting.
 * @{
 */
QOR_API QOR_STATUS AutoSleepGetHnd(QOR_HANDLE *handle, uint8_t *value);
QOR_API QOR_STATUS AutoSleepGetM(QOR_HANDLE *handle, uint8_t *value);
QOR_API QOR_STATUS AutoSleepGet(uint8_t *value);
/** @} */

QOR_END_DECLS

#endif
