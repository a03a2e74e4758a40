/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Who the reader is. Outputs are written on success only.
 */
#ifndef QOR_IDENTITY_H
#define QOR_IDENTITY_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name GetReaderType
 * The reader's model code, as in `dev_type`.
 * @{
 */
QOR_API QOR_STATUS GetReaderTypeHnd(QOR_HANDLE *handle, uint32_t *reader_type);
QOR_API QOR_STATUS GetReaderTypeM(QOR_HANDLE *handle, uint32_t *reader_type);
QOR_API QOR_STATUS GetReaderType(uint32_t *reader_type);
/** @} */

/**
 * @name GetReaderSerialNumber
 * The reader's serial number.
 * @{
 */
QOR_API QOR_STATUS GetReaderSerialNumberHnd(QOR_HANDLE *handle, uint32_t *serial_number);
QOR_API QOR_STATUS GetReaderSerialNumberM(QOR_HANDLE *handle, uint32_t *serial_number);
QOR_API QOR_STATUS GetReaderSerialNumber(uint32_t *serial_number);
/** @} */

/**
 * @name GetReaderSerialDescription
 * The reader's serial number as 8 characters, without a terminator.
 * @{
 */
QOR_API QOR_STATUS GetReaderSerialDescriptionHnd(QOR_HANDLE *handle, uint8_t serial_text[8]);
QOR_API QOR_STATUS GetReaderSerialDescriptionM(QOR_HANDLE *handle, uint8_t serial_text[8]);
QOR_API QOR_STATUS GetReaderSerialDescription(uint8_t serial_text[8]);
/** @} */

/**
 * @name SetReaderSerialDescription
 * Not implemented: sends nothing and returns QOR_NOT_IMPLEMENTED.
 *
 * - `serial_text`: may be null.
 * @{
 */
QOR_API QOR_STATUS SetReaderSerialDescriptionHnd(QOR_HANDLE *handle, const uint8_t serial_text[8]);
QOR_API QOR_STATUS SetReaderSerialDescriptionM(QOR_HANDLE *handle, const uint8_t serial_text[8]);
QOR_API QOR_STATUS SetReaderSerialDescription(const uint8_t serial_text[8]);
/** @} */

/**
 * @name GetReaderFirmwareVersion
 * The version of the reader's firmware.
 * @{
 */
QOR_API QOR_STATUS GetReaderFirmwareVersionHnd(QOR_HANDLE *handle, uint8_t *major, uint8_t *minor);
QOR_API QOR_STATUS GetReaderFirmwareVersionM(QOR_HANDLE *handle, uint8_t *major, uint8_t *minor);
QOR_API QOR_STATUS GetReaderFirmwareVersion(uint8_t *major, uint8_t *minor);
/** @} */

/**
 * @name GetBuildNumber
 * The build number of the reader's firmware.
 * @{
 */
QOR_API QOR_STATUS GetBuildNumberHnd(QOR_HANDLE *handle, uint8_t *build);
QOR_API QOR_STATUS GetBuildNumberM(QOR_HANDLE *handle, uint8_t *build);
QOR_API QOR_STATUS GetBuildNumber(uint8_t *build);
/** @} */

/**
 * @name GetReaderHardwareVersion
 * The version of the reader's hardware.
 * @{
 */
QOR_API QOR_STATUS GetReaderHardwareVersionHnd(QOR_HANDLE *handle, uint8_t *major, uint8_t *minor);
QOR_API QOR_STATUS GetReaderHardwareVersionM(QOR_HANDLE *handle, uint8_t *major, uint8_t *minor);
QOR_API QOR_STATUS GetReaderHardwareVersion(uint8_t *major, uint8_t *minor);
/** @} */

/**
 * @name GetReaderProMode
 * The reader's pro mode: its 16 bits in `parameters`, and the low three of them in `pro_mode`.
 * @{
 */
QOR_API QOR_STATUS GetReaderProModeHnd(QOR_HANDLE *handle, uint32_t *pro_mode,
    uint32_t *parameters);
QOR_API QOR_STATUS GetReaderProModeM(QOR_HANDLE *handle, uint32_t *pro_mode, uint32_t *parameters);
QOR_API QOR_STATUS GetReaderProMode(uint32_t *pro_mode, uint32_t *parameters);
/** @} */

/**
 * @name SetReaderProMode
 * Sets the reader's pro mode to the low 16 bits of `mode`.
 * @{
 */
QOR_API QOR_STATUS SetReaderProModeHnd(QOR_HANDLE *handle, uint32_t mode);
QOR_API QOR_STATUS SetReaderProModeM(QOR_HANDLE *handle, uint32_t mode);
QOR_API QOR_STATUS SetReaderProMode(uint32_t mode);
/** @} */

QOR_END_DECLS

#endif
