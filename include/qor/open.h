/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Opening, resetting and closing readers. Opening a handle that is open closes its link first, and
 * a failed open leaves it closed.
 */
#ifndef QOR_OPEN_H
#define QOR_OPEN_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The `reader_type` argument of the open functions. */
enum QOR_SPEED_CLASS {
  QOR_SPEED_AUTO = 0, /**< the next three in turn */
  QOR_SPEED_1M = 1,
  QOR_SPEED_115K = 2,
  QOR_SPEED_250K = 3,
  QOR_SPEED_DISCOVER = 4 /**< a networked reader, found with a UDP probe */
};

/** The `port_interface` argument of the open functions. */
enum QOR_PORT_INTERFACE {
  QOR_PORT_AUTO = 0, /**< a name under /dev/ is a tty, any other an FTDI serial number */
  QOR_PORT_TTY = 1,
  QOR_PORT_FTDI = 2,
  QOR_PORT_TTY_GPIO = 10, /**< a tty whose reader is reset through GPIO 23 */
  QOR_PORT_TCP = 84,
  QOR_PORT_UDP = 85
};

/**
 * Finds a reader and makes it the default reader; QOR_READER_OPENING_ERROR without one. The search
 * ends by talking to, and pulsing RTS on, every serial port of the machine: where that could
 * disturb other equipment, name the port with ReaderOpenEx().
 */
QOR_API QOR_STATUS ReaderOpen(void);

/** As ReaderOpen(), but leaves the reader's card-ID sending as it is. `reader_type` is not used. */
QOR_API QOR_STATUS ReaderOpenByType(uint32_t reader_type);

/**
 * As ReaderOpenByType(), into the one handle that the library keeps for this. Each call closes and
 * reuses it; for several readers see Qor_Hnd_Create() and <qor/reader_list.h>.
 */
QOR_API QOR_STATUS ReaderOpenM(QOR_HANDLE **handle);

/** As ReaderOpenM(). `spare` is not used. */
QOR_API QOR_STATUS ReaderOpenHnd(QOR_HANDLE **handle, uint32_t spare);

/**
 * Opens the default reader, and switches its card-ID sending off.
 *
 * `reader_type` is a QOR_SPEED_CLASS and `port_interface` a QOR_PORT_INTERFACE. `port_name` is a
 * tty's path, an FTDI bridge's serial number, the reader's own serial number, or for TCP and UDP
 * "address[:port[:local port]]" (port 8881 by default); without it, every port of the kind is
 * tried.
 *
 * `open_arg` is up to 299 characters of blank-separated keywords: the name of a QOR_RTS_MODE, the
 * name of a QOR_RESET_POLICY, and a speed from BR_9600, BR_19200, BR_38400, BR_57600, BR_115200,
 * BR_230400, BR_250000, BR_460800, BR_500000 and BR_1000000. With QOR_SPEED_DISCOVER it is the
 * serial number that the reader must have.
 *
 * QOR_READER_OPENING_ERROR when nothing is found, QOR_TIMEOUT_ERR when the reader does not start
 * after its reset, QOR_COMMAND_FAILED when a socket cannot be bound or connected.
 *
 * - `port_name`: may be null.
 * - `open_arg`: may be null.
 */
QOR_API QOR_STATUS ReaderOpenEx(uint32_t reader_type, const char *port_name,
    uint32_t port_interface, const char *open_arg);

/**
 * As ReaderOpenEx(), on a handle from Qor_Hnd_Create() or qor_handle_init(). It leaves the
 * reader's card-ID sending as it is. A null handle gives QOR_PARAMETERS_ERROR.
 *
 * - `port_name`: may be null.
 * - `open_arg`: may be null.
 */
QOR_API QOR_STATUS ReaderOpenExHnd(QOR_HANDLE *handle, uint32_t reader_type, const char *port_name,
    uint32_t port_interface, const char *open_arg);

/**
 * Opens as the default reader the networked reader with this serial number (any, for none or an
 * empty one), found by broadcast. Failing that, it opens a local reader at 1,000,000 bit/s.
 *
 * - `serial`: may be null.
 */
QOR_API QOR_STATUS ReaderOpen_QorNetro(const char *serial);

/**
 * As ReaderOpen_QorNetro(). With `no_fallback` set, no local reader is tried.
 *
 * - `serial`: may be null.
 */
QOR_API QOR_STATUS ReaderOpen_QorNetroHnd(QOR_HANDLE *handle, uint32_t no_fallback,
    const char *serial);

/**
 * @name ReaderClose
 * Closes the link. One that is not open gives QOR_READER_PORT_NOT_OPENED (FTDI) or
 * QOR_CANT_CLOSE_READER_PORT (tty).
 * @{
 */
QOR_API QOR_STATUS ReaderCloseHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderCloseM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderClose(void);
/** @} */

/**
 * @name ReaderStillConnected
 * Asks the reader something; `connected` is 1 if it answered and 0 if not, also for a null
 * handle.
 * @{
 */
QOR_API QOR_STATUS ReaderStillConnectedHnd(QOR_HANDLE *handle, uint32_t *connected);
QOR_API QOR_STATUS ReaderStillConnectedM(QOR_HANDLE *handle, uint32_t *connected);
QOR_API QOR_STATUS ReaderStillConnected(uint32_t *connected);
/** @} */

/**
 * @name ReaderReset
 * Resets the reader through its reset line (a networked one through its controller) and waits for
 * it to start: QOR_TIMEOUT_ERR if it does not. In GPIO mode, 0x1111 or 0x1112 when pinctrl fails.
 * @{
 */
QOR_API QOR_STATUS ReaderResetHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderResetM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderReset(void);
/** @} */

/**
 * @name ReaderResetWait
 * As ReaderReset(), and then waits until the reader answers.
 * @{
 */
QOR_API QOR_STATUS ReaderResetWaitHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderResetWait(void);
/** @} */

/**
 * @name ReaderHwReset
 * Pulses the reset line and does not wait.
 * @{
 */
QOR_API QOR_STATUS ReaderHwRestartHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderResetNoWaitFWHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderHwReset(void);
/** @} */

/**
 * @name ReaderSoftRestart
 * Tells the reader to restart. The handle stays open.
 * @{
 */
QOR_API QOR_STATUS ReaderSoftRestartHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderSoftRestartM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ReaderSoftRestart(void);
/** @} */

QOR_END_DECLS

#endif
