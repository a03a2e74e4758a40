/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader's real-time clock. A time is six bytes, whose order and coding are the firmware's.
 */
#ifndef QOR_READER_TIME_H
#define QOR_READER_TIME_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name GetReaderTime
 * Reads the clock.
 * @{
 */
QOR_API QOR_STATUS GetReaderTimeHnd(QOR_HANDLE *handle, uint8_t time[6]);
QOR_API QOR_STATUS GetReaderTimeM(QOR_HANDLE *handle, uint8_t time[6]);
QOR_API QOR_STATUS GetReaderTime(uint8_t time[6]);
/** @} */

/**
 * @name SetReaderTime
 * Sets the clock. The reader refuses a wrong reader password and a time that it does not accept.
 * @{
 */
QOR_API QOR_STATUS SetReaderTimeHnd(QOR_HANDLE *handle, const uint8_t password[8],
    const uint8_t time[6]);
QOR_API QOR_STATUS SetReaderTimeM(QOR_HANDLE *handle, const uint8_t password[8],
    const uint8_t time[6]);
QOR_API QOR_STATUS SetReaderTime(const uint8_t password[8], const uint8_t time[6]);
/** @} */

QOR_END_DECLS

#endif
