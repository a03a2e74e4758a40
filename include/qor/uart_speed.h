/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The speed of the reader's serial line.
 */
#ifndef QOR_UART_SPEED_H
#define QOR_UART_SPEED_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name SetUartSpeed
 * Changes the speed of the reader and of its link to 9600, 19200, 38400, 57600, 115200, 230400,
 * 250000, 460800, 500000 or 1000000 bit/s; any other is QOR_PARAMETERS_ERROR. The link follows
 * without waiting for the reader's consent. The call takes over half a second, and leaves the
 * reset line as ReaderResetOffHnd() does: reset or reopen the reader if it is silent afterwards.
 * @{
 */
QOR_API QOR_STATUS SetUartSpeedHnd(QOR_HANDLE *handle, uint32_t bits_per_second);
QOR_API QOR_STATUS SetUartSpeed(uint32_t bits_per_second);
/** @} */

/**
 * Resets a reader that is not open and sets its line back to the factory speed: 1,000,000 bit/s
 * for `speed_class` 1, and otherwise 115,200. `port_interface` is 1 for the tty `port_name` and 2
 * for the first FTDI bridge; any other is QOR_PARAMETERS_ERROR. The reader is not left open.
 *
 * - `port_name`: may be null.
 */
QOR_API QOR_STATUS SetDefaultUartSpeed(uint32_t speed_class, uint32_t port_interface,
    const char *port_name);

/**
 * SetDefaultUartSpeed() with the caller's handle, whose link is closed first. The handle is closed
 * on return, whatever the status.
 *
 * - `port_name`: may be null.
 */
QOR_API QOR_STATUS SetUartDefaultSpeedHnd(QOR_HANDLE *handle, uint32_t speed_class,
    uint32_t port_interface, const char *port_name);

QOR_END_DECLS

#endif
