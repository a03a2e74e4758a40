/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader's lights. The arguments called `fourth`, `fifth`, `value`, `a`, `b` and `c` reach the
 * firmware unchanged, and their meaning is the firmware's.
 */
#ifndef QOR_LIGHTS_H
#define QOR_LIGHTS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name QorRedLightControl
 * Switches the red light on, or off with 0.
 * @{
 */
QOR_API QOR_STATUS QorRedLightControlHnd(QOR_HANDLE *handle, uint8_t on);
QOR_API QOR_STATUS QorRedLightControlM(QOR_HANDLE *handle, uint8_t on);
QOR_API QOR_STATUS QorRedLightControl(uint8_t on);
/** @} */

/**
 * @name QorRgbExtLightControl
 * Switches the external RGB light on, or off with 0.
 * @{
 */
QOR_API QOR_STATUS QorRgbExtLightControlHnd(QOR_HANDLE *handle, uint8_t on);
QOR_API QOR_STATUS QorRgbExtLightControlM(QOR_HANDLE *handle, uint8_t on);
QOR_API QOR_STATUS QorRgbExtLightControl(uint8_t on);
/** @} */

/**
 * @name GreenLedBlinkingTurnOn
 * Starts or stops the blinking of the green LED.
 * @{
 */
QOR_API QOR_STATUS GreenLedBlinkingTurnOnHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS GreenLedBlinkingTurnOnM(QOR_HANDLE *handle);
QOR_API QOR_STATUS GreenLedBlinkingTurnOn(void);
QOR_API QOR_STATUS GreenLedBlinkingTurnOffHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS GreenLedBlinkingTurnOffM(QOR_HANDLE *handle);
QOR_API QOR_STATUS GreenLedBlinkingTurnOff(void);
/** @} */

/**
 * @name RgbInternalTurnOn
 * Switches the internal RGB light.
 * @{
 */
QOR_API QOR_STATUS RgbInternalOnHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS RgbInternalTurnOnM(QOR_HANDLE *handle);
QOR_API QOR_STATUS RgbInternalTurnOn(void);
QOR_API QOR_STATUS RgbInternalOffHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS RgbInternalTurnOffM(QOR_HANDLE *handle);
QOR_API QOR_STATUS RgbInternalTurnOff(void);
/** @} */

/**
 * @name QorRgbLightControl
 * Sets the RGB light in any of the firmware's modes; mode 0 is off.
 * @{
 */
QOR_API QOR_STATUS QorRgbLightControlHnd(QOR_HANDLE *handle, uint8_t red, uint8_t green,
    uint8_t blue, uint8_t fourth, uint8_t mode);
QOR_API QOR_STATUS QorRgbLightControlM(QOR_HANDLE *handle, uint8_t red, uint8_t green, uint8_t blue,
    uint8_t fourth, uint8_t mode);
QOR_API QOR_STATUS QorRgbLightControl(uint8_t red, uint8_t green, uint8_t blue, uint8_t fourth,
    uint8_t mode);
/** @} */

/**
 * @name RgbControl
 * Shows a colour.
 * @{
 */
QOR_API QOR_STATUS RgbControlM(QOR_HANDLE *handle, uint8_t red, uint8_t green, uint8_t blue);
QOR_API QOR_STATUS RgbControl(uint8_t red, uint8_t green, uint8_t blue);
/** @} */

/**
 * @name RgbIdleSet
 * Sets the colour that the reader shows while it is idle.
 * @{
 */
QOR_API QOR_STATUS RgbIdleSetM(QOR_HANDLE *handle, uint8_t red, uint8_t green, uint8_t blue);
QOR_API QOR_STATUS RgbIdleSet(uint8_t red, uint8_t green, uint8_t blue);
/** @} */

/**
 * @name RgbIdleDefault
 * Goes back to the reader's own idle colour.
 * @{
 */
QOR_API QOR_STATUS RgbIdleDefaultM(QOR_HANDLE *handle);
QOR_API QOR_STATUS RgbIdleDefault(void);
/** @} */

/**
 * @name QorRgbLightControlSleep
 * Sets the light for the time that the reader sleeps, or switches it off when `enable` is 0. A
 * `value` above 2000 is QOR_PARAMETERS_ERROR.
 * @{
 */
QOR_API QOR_STATUS QorRgbLightControlSleepM(QOR_HANDLE *handle, uint8_t red, uint8_t green,
    uint8_t blue, uint8_t fourth, uint8_t fifth, uint16_t value, uint8_t enable);
QOR_API QOR_STATUS QorRgbLightControlSleep(uint8_t red, uint8_t green, uint8_t blue, uint8_t fourth,
    uint8_t fifth, uint16_t value, uint8_t enable);
/** @} */

/** QorRgbLightControlSleep() with the light mode itself, which is 3 for on and 0 for off. */
QOR_API QOR_STATUS QorRgbLightControlSleepHnd(QOR_HANDLE *handle, uint8_t red, uint8_t green,
    uint8_t blue, uint8_t fourth, uint8_t fifth, uint16_t value, uint8_t mode);

/**
 * @name QorRgbLightControlRfPeriod
 * Sets the light together with an RF period, or switches it off when `enable` is 0. A `b` above
 * 2000 is QOR_PARAMETERS_ERROR.
 * @{
 */
QOR_API QOR_STATUS QorRgbLightControlRfPeriodM(QOR_HANDLE *handle, uint8_t red, uint8_t green,
    uint8_t blue, uint8_t fourth, uint16_t a, uint16_t b, uint8_t c, uint8_t enable);
QOR_API QOR_STATUS QorRgbLightControlRfPeriod(uint8_t red, uint8_t green, uint8_t blue,
    uint8_t fourth, uint16_t a, uint16_t b, uint8_t c, uint8_t enable);
/** @} */

/** QorRgbLightControlRfPeriod() with the light mode itself, which is 4 for on and 0 for off. */
QOR_API QOR_STATUS QorRgbLightControlRfHnd(QOR_HANDLE *handle, uint8_t red, uint8_t green,
    uint8_t blue, uint8_t fourth, uint16_t a, uint16_t b, uint8_t c, uint8_t mode);

/**
 * @name SetRgbData
 * Sends raw data to the reader's display or RGB light: 254 bytes at most, or it is
 * QOR_PARAMETERS_ERROR.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS SetDisplayDataHnd(QOR_HANDLE *handle, const uint8_t *data, uint8_t length,
    uint8_t value);
QOR_API QOR_STATUS SetRgbDataM(QOR_HANDLE *handle, const uint8_t *data, uint8_t length,
    uint8_t value);
QOR_API QOR_STATUS SetRgbData(const uint8_t *data, uint8_t length, uint8_t value);
/** @} */

/**
 * @name SetDisplayData
 * SetRgbData() with a `value` of 0.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS SetDisplayDataM(QOR_HANDLE *handle, const uint8_t *data, uint8_t length);
QOR_API QOR_STATUS SetDisplayData(const uint8_t *data, uint8_t length);
/** @} */

/**
 * @name SetRgbIntensity
 * Sets the intensity of the display or RGB light, on the firmware's scale. The two names are one
 * command.
 * @{
 */
QOR_API QOR_STATUS SetDisplayIntensityHnd(QOR_HANDLE *handle, uint8_t intensity);
QOR_API QOR_STATUS SetDisplayIntensityM(QOR_HANDLE *handle, uint8_t intensity);
QOR_API QOR_STATUS SetDisplayIntensity(uint8_t intensity);
QOR_API QOR_STATUS SetRgbIntensityM(QOR_HANDLE *handle, uint8_t intensity);
QOR_API QOR_STATUS SetRgbIntensity(uint8_t intensity);
/** @} */

/**
 * @name GetRgbIntensity
 * Reads that intensity.
 * @{
 */
QOR_API QOR_STATUS GetDisplayIntensityHnd(QOR_HANDLE *handle, uint8_t *intensity);
QOR_API QOR_STATUS GetDisplayIntensityM(QOR_HANDLE *handle, uint8_t *intensity);
QOR_API QOR_STATUS GetDisplayIntensity(uint8_t *intensity);
QOR_API QOR_STATUS GetRgbIntensityM(QOR_HANDLE *handle, uint8_t *intensity);
QOR_API QOR_STATUS GetRgbIntensity(uint8_t *intensity);
/** @} */

QOR_END_DECLS

#endif
