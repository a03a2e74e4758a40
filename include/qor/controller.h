/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The ESP32 controller of a networked reader. It has a password of 8 bytes, a clock and an EEPROM
 * of its own, apart from those of the reader behind it.
 */
#ifndef QOR_CONTROLLER_H
#define QOR_CONTROLLER_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name EspGetReaderSerialNumber
 * The controller's serial number.
 * @{
 */
QOR_API QOR_STATUS EspGetReaderSerialNumberHnd(QOR_HANDLE *handle, uint32_t *serial_number);
QOR_API QOR_STATUS EspGetReaderSerialNumberM(QOR_HANDLE *handle, uint32_t *serial_number);
QOR_API QOR_STATUS EspGetReaderSerialNumber(uint32_t *serial_number);
/** @} */

/**
 * @name EspGetFirmwareVersion
 * The three bytes of the controller's firmware version, in the order that it sends them.
 * @{
 */
QOR_API QOR_STATUS EspGetFirmwareVersionHnd(QOR_HANDLE *handle, uint8_t *first, uint8_t *second,
    uint8_t *third);
QOR_API QOR_STATUS EspGetFirmwareVersionM(QOR_HANDLE *handle, uint8_t *first, uint8_t *second,
    uint8_t *third);
QOR_API QOR_STATUS EspGetFirmwareVersion(uint8_t *first, uint8_t *second, uint8_t *third);
/** @} */

/**
 * @name EspReaderReset
 * Has the controller reset the reader.
 * @{
 */
QOR_API QOR_STATUS EspReaderResetHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS EspReaderResetM(QOR_HANDLE *handle);
QOR_API QOR_STATUS EspReaderReset(void);
/** @} */

/**
 * @name EspTurnOff
 * Switches the controller off.
 * @{
 */
QOR_API QOR_STATUS EspTurnOffHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS EspTurnOffM(QOR_HANDLE *handle);
QOR_API QOR_STATUS EspTurnOff(void);
/** @} */

/**
 * @name EspEnableWifi
 * Switches the controller's Wi-Fi on.
 * @{
 */
QOR_API QOR_STATUS EspEnableWifiHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS EspEnableWifiM(QOR_HANDLE *handle);
QOR_API QOR_STATUS EspEnableWifi(void);
/** @} */

/**
 * @name EspDisableWifi
 * Switches the controller's Wi-Fi off.
 * @{
 */
QOR_API QOR_STATUS EspDisableWifiHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS EspDisableWifiM(QOR_HANDLE *handle);
QOR_API QOR_STATUS EspDisableWifi(void);
/** @} */

/**
 * @name EspSetTransparentReader
 * Chooses the reader that the controller passes commands on to. 0 is QOR_PARAMETERS_ERROR.
 * @{
 */
QOR_API QOR_STATUS EspSetTransparentReaderHnd(QOR_HANDLE *handle, uint8_t number);
QOR_API QOR_STATUS EspSetTransparentReaderM(QOR_HANDLE *handle, uint8_t number);
QOR_API QOR_STATUS EspSetTransparentReader(uint8_t number);
/** @} */

/**
 * @name EspSetTransparentReaderSession
 * Chooses the pass-through session. 0 is QOR_PARAMETERS_ERROR.
 * @{
 */
QOR_API QOR_STATUS EspSetTransparentReaderSessionHnd(QOR_HANDLE *handle, uint8_t session);
QOR_API QOR_STATUS EspSetTransparentReaderSession(uint8_t session);
/** @} */

/**
 * @name EspGetTransparentReaders
 * The byte in which the controller reports its pass-through readers.
 * @{
 */
QOR_API QOR_STATUS EspGetTransparentReadersHnd(QOR_HANDLE *handle, uint8_t *readers);
QOR_API QOR_STATUS EspGetTransparentReaders(uint8_t *readers);
/** @} */

/**
 * @name EspChangeReaderPassword
 * Changes the controller's password.
 * @{
 */
QOR_API QOR_STATUS EspChangeReaderPasswordHnd(QOR_HANDLE *handle, const uint8_t old_password[8],
    const uint8_t new_password[8]);
QOR_API QOR_STATUS EspChangeReaderPasswordM(QOR_HANDLE *handle, const uint8_t old_password[8],
    const uint8_t new_password[8]);
QOR_API QOR_STATUS EspChangeReaderPassword(const uint8_t old_password[8],
    const uint8_t new_password[8]);
/** @} */

/**
 * @name EspReaderEepromRead
 * Reads up to 128 bytes of the controller's EEPROM; more is QOR_MAX_SIZE_EXCEEDED. The command
 * carries what `data` holds on entry to the controller, so clear the buffer first.
 *
 * - `data`: `length` bytes, read and written.
 * @{
 */
QOR_API QOR_STATUS EspReaderEepromReadHnd(QOR_HANDLE *handle, uint8_t *data, uint32_t address,
    uint8_t length);
QOR_API QOR_STATUS EspReaderEepromReadM(QOR_HANDLE *handle, uint8_t *data, uint32_t address,
    uint8_t length);
QOR_API QOR_STATUS EspReaderEepromRead(uint8_t *data, uint32_t address, uint8_t length);
/** @} */

/**
 * @name EspReaderEepromWrite
 * Writes up to 128 bytes of the controller's EEPROM; more is QOR_MAX_SIZE_EXCEEDED.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS EspReaderEepromWriteHnd(QOR_HANDLE *handle, const uint8_t *data,
    uint32_t address, uint8_t length, const uint8_t password[8]);
QOR_API QOR_STATUS EspReaderEepromWriteM(QOR_HANDLE *handle, const uint8_t *data, uint32_t address,
    uint8_t length, const uint8_t password[8]);
QOR_API QOR_STATUS EspReaderEepromWrite(const uint8_t *data, uint32_t address, uint8_t length,
    const uint8_t password[8]);
/** @} */

/**
 * @name EspGetReaderTime
 * Reads the controller's clock, as six bytes of its own coding.
 * @{
 */
QOR_API QOR_STATUS EspGetReaderTimeHnd(QOR_HANDLE *handle, uint8_t time[6]);
QOR_API QOR_STATUS EspGetReaderTimeM(QOR_HANDLE *handle, uint8_t time[6]);
QOR_API QOR_STATUS EspGetReaderTime(uint8_t time[6]);
/** @} */

/**
 * @name EspSetReaderTime
 * Sets the controller's clock.
 * @{
 */
QOR_API QOR_STATUS EspSetReaderTimeHnd(QOR_HANDLE *handle, const uint8_t password[8],
    const uint8_t time[6]);
QOR_API QOR_STATUS EspSetReaderTimeM(QOR_HANDLE *handle, const uint8_t password[8],
    const uint8_t time[6]);
QOR_API QOR_STATUS EspSetReaderTime(const uint8_t password[8], const uint8_t time[6]);
/** @} */

/**
 * @name EspGetIOState
 * Reads the state of the controller's digital lines.
 * @{
 */
QOR_API QOR_STATUS EspGetIOStateHnd(QOR_HANDLE *handle, uint8_t state[6]);
QOR_API QOR_STATUS EspGetIOStateM(QOR_HANDLE *handle, uint8_t state[6]);
QOR_API QOR_STATUS EspGetIOState(uint8_t state[6]);
/** @} */

/**
 * @name EspSetIOState
 * Sets the controller's digital lines. The two bytes go to its firmware unchanged.
 * @{
 */
QOR_API QOR_STATUS EspSetIOStateHnd(QOR_HANDLE *handle, uint8_t first, uint8_t second);
QOR_API QOR_STATUS EspSetIOStateM(QOR_HANDLE *handle, uint8_t first, uint8_t second);
QOR_API QOR_STATUS EspSetIOState(uint8_t first, uint8_t second);
/** @} */

/**
 * @name EspSetDisplayData
 * Sends raw data to the controller's display: 254 bytes at most, or it is QOR_PARAMETERS_ERROR.
 * `value` goes to its firmware unchanged.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS EspSetDisplayDataHnd(QOR_HANDLE *handle, const uint8_t *data, uint8_t length,
    uint16_t value);
QOR_API QOR_STATUS EspSetDisplayDataM(QOR_HANDLE *handle, const uint8_t *data, uint8_t length,
    uint16_t value);
QOR_API QOR_STATUS EspSetDisplayData(const uint8_t *data, uint8_t length, uint16_t value);
/** @} */

QOR_END_DECLS

#endif
