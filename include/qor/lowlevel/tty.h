/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Serial ports of the kernel.
 */
#ifndef QOR_LOWLEVEL_TTY_H
#define QOR_LOWLEVEL_TTY_H

#include <qor/common.h>

QOR_BEGIN_DECLS

typedef struct QOR_PORT_LIST {
  uint32_t count;
  char paths[256][64];
} QOR_PORT_LIST;

typedef struct QOR_USB_DEVICE {
  char entry[256]; /**< below /sys/bus/usb/devices/ */
  char tty_path[256];
} QOR_USB_DEVICE;

/** The termios constant of a standard speed; B50 for any other, 250,000 included. */
QOR_API uint32_t get_linux_baudrate(uint32_t bits_per_second);

/** Opens a port as raw, 8N1 and non-blocking: its descriptor, or -1. `handle` is not used. */
QOR_API int rs232_serial_port_init(QOR_HANDLE *handle, const char *path, uint32_t bits_per_second);

/** Opens a port as the handle's link, at the open argument's speed or else this one: 0 or -2. */
QOR_API int rs232_serial_port_init_Hnd(QOR_HANDLE *handle, const char *path, uint32_t speed_index);

/** The same at this speed whatever the open argument says, noting the model in the handle. */
QOR_API int rs232_serial_port_init_Hnd_device_type(QOR_HANDLE *handle, const char *path,
    uint32_t speed_index, int model_index);

/** 1 when the descriptor becomes readable within 50 ms, else 0. */
QOR_API int try_select(int fd);

/**
 * Reads from the handle's tty until `count` bytes or the time-out: the number read, or -1.
 *
 * - `buffer`: `count` bytes, written.
 */
QOR_API int LinuxPortRead(QOR_HANDLE *handle, uint8_t *buffer, uint32_t count);

/**
 * Writes for up to two seconds: the number written, or -1.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int LinuxPortWrite(int fd, const uint8_t *bytes, uint32_t count);

/** Lists the ttyACM, ttyUSB, ttyS and ttyAMA devices that accept terminal settings: 0 or -1. */
QOR_API int find_active_com_ports(QOR_PORT_LIST *list);

/**
 * Writes a list, or a fresh one for null, to the diagnostic log.
 *
 * - `list`: may be null.
 */
QOR_API void print_com_ports(const QOR_PORT_LIST *list);

/**
 * @name ListUSBDevices
 * Finds the ttys of USB devices with this vendor id ("0403", or the readers' native one), and
 * returns how many records it filled.
 *
 * - `records`: `max` elements, written.
 * @{
 */
QOR_API int GetDeviceDetails(const char *vendor_id, QOR_USB_DEVICE *records, int max);
QOR_API int ListUSBDevices(const char *vendor_id, QOR_USB_DEVICE *records, int max);
/** @} */

/** Whether there is such a device. */
QOR_API bool IsUSBDevicePresent(const char *vendor_id);

QOR_END_DECLS

#endif
