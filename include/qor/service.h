/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * What the reader tells about its own condition. The meaning of the values is the firmware's.
 */
#ifndef QOR_SERVICE_H
#define QOR_SERVICE_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name GetReaderStatus
 * Reads the four status bytes, also of a reader that is asleep. They are 0 when the exchange
 * fails.
 * @{
 */
QOR_API QOR_STATUS GetReaderStatusHnd(QOR_HANDLE *handle, uint32_t *first, uint32_t *second,
    uint32_t *third, uint8_t *fourth);
QOR_API QOR_STATUS GetReaderStatusM(QOR_HANDLE *handle, uint32_t *first, uint32_t *second,
    uint32_t *third, uint8_t *fourth);
QOR_API QOR_STATUS GetReaderStatus(uint32_t *first, uint32_t *second, uint32_t *third,
    uint8_t *fourth);
/** @} */

/**
 * @name GetReaderStatusEx
 * Reads the extended status. The reader's answer starts with the number of status bytes, and
 * `length` is the number stored: fewer than announced when fewer arrive, which is not an error.
 *
 * - `status`: at most `253` bytes, written.
 * @{
 */
QOR_API QOR_STATUS GetReaderStatusExHnd(QOR_HANDLE *handle, uint8_t *length, uint8_t *status);
QOR_API QOR_STATUS GetReaderStatusExM(QOR_HANDLE *handle, uint8_t *length, uint8_t *status);
QOR_API QOR_STATUS GetReaderStatusEx(uint8_t *length, uint8_t *status);
/** @} */

/**
 * @name GetServiceData
 * Reads the service data as a little-endian number.
 * @{
 */
QOR_API QOR_STATUS GetServiceDataHnd(QOR_HANDLE *handle, uint32_t *value);
QOR_API QOR_STATUS GetServiceDataM(QOR_HANDLE *handle, uint32_t *value);
QOR_API QOR_STATUS GetServiceData(uint32_t *value);
/** @} */

/**
 * @name SetServiceData
 * Writes the service data.
 * @{
 */
QOR_API QOR_STATUS SetServiceDataHnd(QOR_HANDLE *handle, const uint8_t data[4]);
QOR_API QOR_STATUS SetServiceDataM(QOR_HANDLE *handle, const uint8_t data[4]);
QOR_API QOR_STATUS SetServiceData(const uint8_t data[4]);
/** @} */

/**
 * @name GetI2cDevicesStatus
 * Reads how many devices the reader has on its I2C bus, and the bits that stand for them.
 * @{
 */
QOR_API QOR_STATUS GetI2cDevicesHnd(QOR_HANDLE *handle, uint8_t *count, uint32_t *devices);
QOR_API QOR_STATUS GetI2cDevicesStatusM(QOR_HANDLE *handle, uint8_t *count, uint32_t *devices);
QOR_API QOR_STATUS GetI2cDevicesStatus(uint8_t *count, uint32_t *devices);
/** @} */

/**
 * @name GetReaderLockStatus
 * `locked` becomes 1 when the reader is locked, and otherwise 0.
 * @{
 */
QOR_API QOR_STATUS GetReaderLockStatusHnd(QOR_HANDLE *handle, uint8_t *locked);
QOR_API QOR_STATUS GetReaderLockStatusM(QOR_HANDLE *handle, uint8_t *locked);
QOR_API QOR_STATUS GetReaderLockStatus(uint8_t *locked);
/** @} */

QOR_END_DECLS

#endif
