/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * FTDI bridges by themselves. Statuses here are the driver's own, as FTDI's D2XX numbers them:
 * 0 success, 1 invalid handle, 2 not found, 3 not opened, 4 I/O error.
 */
#ifndef QOR_LOWLEVEL_FTDI_H
#define QOR_LOWLEVEL_FTDI_H

#include <qor/common.h>
#include <qor/description.h>

QOR_BEGIN_DECLS

typedef struct QOR_FTDI_DEVICE {
  uint32_t number; /**< counted from 1 */
  uint8_t is_reader;
  uint32_t baudrate;
  char com_port_name[16]; /**< "/" for other ports: Linux has no COM numbers */
  char serial[16];
  char description[32];
  uint8_t rts_inverted;
  uint8_t rts_known;
  uint8_t networked;
  void *ftHandle; /**< always null */
  struct QOR_FTDI_DEVICE *next;
} QOR_FTDI_DEVICE;

/** The number of bridges, or minus the driver's status. */
QOR_API int ftdi_getDevNum(void);

/** Has nothing to do: the driver always accepts vendor 0403, product 6001. */
QOR_API void ftdi_get_set_vid_pid(void);

/**
 * Sorts the bridges, by their USB description, into readers and other ports. Release each list
 * with one VXFree() of its head.
 */
QOR_API QOR_STATUS ftdi_multiReader_getQorDevices(uint8_t *reader_count, QOR_FTDI_DEVICE **readers,
    uint8_t *port_count, QOR_FTDI_DEVICE **ports);

/**
 * Only counts them; here a reader's description must start with its family. `spare` is not used.
 */
QOR_API QOR_STATUS ftdi_getQorDevices(uint8_t *reader_count, void *spare, uint8_t *port_count);

/**
 * Whether one of the first `count` records has this COM name.
 *
 * - `list`: may be null.
 */
QOR_API bool isFtdiCOMPort(const char *name, const QOR_FTDI_DEVICE *list, uint8_t count);

/** Closes `ftHandle` if it is open, then opens and configures the first bridge that is free. */
QOR_API QOR_STATUS ftdi_open(uint32_t baud_rate, uint32_t read_timeout_ms, void **ftHandle);

/** Sets a bridge up for the reader protocol: 8N1, no flow control, 2 ms latency. */
QOR_API QOR_STATUS ftdi_configure_hnd(void *ftHandle, uint32_t baud_rate, uint32_t read_timeout_ms);

/** Whether the bridge's EEPROM inverts RTS. On failure `inverted` is left alone. */
QOR_API QOR_STATUS ftdi_CheckRTS(void *ftHandle, int *inverted);

/**
 * Writes, with up to four tries: 0, minus the number of bytes missing, or the driver's status.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int ftdi_write(void *ftHandle, const uint8_t *bytes, uint32_t count);

/**
 * Reads in the same way.
 *
 * - `buffer`: `count` bytes, written.
 */
QOR_API int ftdi_read(void *ftHandle, uint8_t *buffer, uint32_t count);

/**
 * The version of libftdi1. On failure the numbers are 0.
 *
 * - `version`: at most `QOR_FTDI_VERSION_TEXT_SIZE` bytes, written.
 */
QOR_API QOR_STATUS ftdi_GetDriverVersion(void *ftHandle, char *version, uint8_t *major,
    uint8_t *minor, uint8_t *build);

/** 1 when the bridge reports a break or a framing error. A read may have used the report up. */
QOR_API int frame_error_detected(QOR_HANDLE *handle);

/** Fills the handle's model fields from its `reader_type`, and marks it opened. */
QOR_API void found_device_info(QOR_HANDLE *handle);

/**
 * For firmware tools: resets each bridge at each speed until a reader starts, and leaves it open.
 * 0, 1 when none did, or -4 when it then would not tell its type.
 */
QOR_API int Qor_find_first_FTDI_device(QOR_HANDLE *handle, int bootloader);

QOR_END_DECLS

#endif
