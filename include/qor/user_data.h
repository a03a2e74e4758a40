/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Two areas of the reader's non-volatile memory that the application may use as it likes: one of
 * 16 bytes and an extended one of 32. An area is read and written whole.
 */
#ifndef QOR_USER_DATA_H
#define QOR_USER_DATA_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name ReadUserData
 * Reads the area.
 * @{
 */
QOR_API QOR_STATUS ReadUserDataM(QOR_HANDLE *handle, uint8_t data[16]);
QOR_API QOR_STATUS ReadUserData(uint8_t data[16]);
QOR_API QOR_STATUS ReadUserDataExtM(QOR_HANDLE *handle, uint8_t data[32]);
QOR_API QOR_STATUS ReadUserDataExt(uint8_t data[32]);
/** @} */

/**
 * @name WriteUserData
 * Writes the area.
 * @{
 */
QOR_API QOR_STATUS WriteUserDataM(QOR_HANDLE *handle, const uint8_t data[16]);
QOR_API QOR_STATUS WriteUserData(const uint8_t data[16]);
QOR_API QOR_STATUS WriteUserDataExtM(QOR_HANDLE *handle, const uint8_t data[32]);
QOR_API QOR_STATUS WriteUserDataExt(const uint8_t data[32]);
/** @} */

/**
 * Reads the 16-byte area when `area` is 0, and otherwise the extended one.
 *
 * - `data`: `area ? 32 : 16` bytes, written.
 */
QOR_API QOR_STATUS ReadUserDataHnd(QOR_HANDLE *handle, uint8_t *data, uint8_t area);

/**
 * Writes the 16-byte area when `area` is 0, and otherwise the extended one.
 *
 * - `data`: `area ? 32 : 16` bytes, read.
 */
QOR_API QOR_STATUS WriteUserDataHnd(QOR_HANDLE *handle, const uint8_t *data, uint8_t area);

QOR_END_DECLS

#endif
