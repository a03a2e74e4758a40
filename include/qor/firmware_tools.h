/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Entry points of the firmware tools. This library does not implement them: each sends nothing,
 * looks at no argument and returns QOR_NOT_IMPLEMENTED.
 */
#ifndef QOR_FIRMWARE_TOOLS_H
#define QOR_FIRMWARE_TOOLS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name BootReader
 * Not implemented.
 * @{
 */
QOR_API QOR_STATUS BootReaderHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS BootReader(void);
QOR_API QOR_STATUS ProgReaderHnd(QOR_HANDLE *handle, const void *a, uint16_t b, uint8_t c,
    const void *d);
QOR_API QOR_STATUS ProgReader(const void *a, uint16_t b, uint8_t c, const void *d);
QOR_API QOR_STATUS ProgReaderUsbHnd(QOR_HANDLE *handle, const void *a, uint16_t b, uint8_t c,
    const void *d);
QOR_API QOR_STATUS ProgReaderUsb(const void *a, uint16_t b, uint8_t c, const void *d);
QOR_API QOR_STATUS PN7462_CodeProtectHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS PN7462_CodeProtect(void);
QOR_API QOR_STATUS PN7462_ExtFieldHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS PN7462_ExtField(void);
QOR_API QOR_STATUS PN7462_TestHnd(QOR_HANDLE *handle, uint8_t a);
QOR_API QOR_STATUS PN7462_Test(uint8_t a);
QOR_API QOR_STATUS PN7462_LpcdCalibrationHnd(QOR_HANDLE *handle, uint8_t a, const void *b);
QOR_API QOR_STATUS PN7462_LpcdCalibration(uint8_t a, const void *b);
QOR_API QOR_STATUS PN7462_LpcdPerformHnd(QOR_HANDLE *handle, uint8_t a, uint16_t b, const void *c,
    const void *d);
QOR_API QOR_STATUS PN7462_LpcdPerform(uint8_t a, uint16_t b, const void *c, const void *d);
QOR_API QOR_STATUS PN7462_ESP32_boot_init_hnd(QOR_HANDLE *handle, const void *a, uint8_t b);
QOR_API QOR_STATUS PN7462_ESP32_boot_init(const void *a, uint8_t b);
/** @} */

/**
 * @name ProgReaderStreamUsb
 * Not implemented.
 * @{
 */
QOR_API QOR_STATUS ProgReaderStreamUsbHnd(QOR_HANDLE *handle, const void *a, uint16_t b);
QOR_API QOR_STATUS ProgReaderStreamUsb(const void *a, uint16_t b);
/** @} */

/**
 * @name PN7462_WriteParams
 * Not implemented.
 * @{
 */
QOR_API QOR_STATUS PN7462_WriteParamsHnd(QOR_HANDLE *handle, const void *a, const void *b,
    uint8_t c, uint8_t d, const void *e, uint8_t f);
QOR_API QOR_STATUS PN7462_WriteParams(const void *a, const void *b, uint8_t c, uint8_t d,
    const void *e, uint8_t f);
QOR_API QOR_STATUS PN7462_WriteParamsUsbHnd(QOR_HANDLE *handle, const void *a, const void *b,
    uint8_t c, uint8_t d, const void *e, uint8_t f);
QOR_API QOR_STATUS PN7462_WriteParamsUsb(const void *a, const void *b, uint8_t c, uint8_t d,
    const void *e, uint8_t f);
/** @} */

/**
 * @name PN7462_RfOn
 * Not implemented.
 * @{
 */
QOR_API QOR_STATUS PN7462_RfOn(void);
QOR_API QOR_STATUS PN7462_RfOff(void);
/** @} */

/** Not implemented. */
QOR_API QOR_STATUS PN7462_RfOnOffHnd(QOR_HANDLE *handle, uint8_t off);

QOR_END_DECLS

#endif
