/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reset line and the boot sequence, for firmware tools.
 */
#ifndef QOR_LOWLEVEL_RESET_H
#define QOR_LOWLEVEL_RESET_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** Decides, stores and returns whether the reset input is active on the opposite RTS level. */
QOR_API int RTS_check_inverted(QOR_HANDLE *handle);

/**
 * @name ReaderResetOnHnd
 * Drives the reset line. A reset is level 0 (Off) for 30 ms, and then level 1 (On).
 * @{
 */
QOR_API QOR_STATUS ReaderResetSetHnd(QOR_HANDLE *handle, int level);
QOR_API QOR_STATUS ReaderResetOnHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderResetOffHnd(QOR_HANDLE *handle);
/** @} */

/**
 * Waits up to 300 ms for the firmware's boot bytes, or with `finish` 0 the boot loader's.
 * QOR_TIMEOUT_ERR when they do not come.
 */
QOR_API QOR_STATUS ReaderWaitForBootSeqHnd(QOR_HANDLE *handle, int finish);

/** Waits for the boot loader, after a reset if asked. */
QOR_API QOR_STATUS rs232_init_programming(QOR_HANDLE *handle, int reset_first);

/** Asks for the firmware version. One with a 1 as either number is QOR_COMMUNICATION_ERROR. */
QOR_API QOR_STATUS test_reader_fw_version(QOR_HANDLE *handle);

/** Reads the reader's serial number into the handle's `serial_description`. */
QOR_API QOR_STATUS test_reader_sn(QOR_HANDLE *handle);

/** Runs "pinctrl set PIN OPERATION", without a shell: 0, or -1 unless it succeeded. */
QOR_API int setGPIOPin(int pin, const char *operation);

/**
 * Exports GPIO 23 through sysfs and sets it: 0, or the step that kept failing (1 export,
 * 2 direction, 3 value).
 */
QOR_API int reset_pin_set_full(int level);

/** Sets GPIO 23, exporting it first if need be. Once exported: 0 or -1. */
QOR_API int reset_pin_set(int level);

/** Closes the sysfs files that those two keep open. */
QOR_API void GPIOfiles_close(void);

QOR_END_DECLS

#endif
