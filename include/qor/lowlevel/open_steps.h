/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The steps that the open functions are made of. Speed classes and port kinds are those of
 * <qor/open.h>; a speed index counts 1000000, 115200, 250000, 9600, 19200, 38400, 57600, 230400,
 * 460800 and 500000 bit/s from 0.
 */
#ifndef QOR_LOWLEVEL_OPEN_STEPS_H
#define QOR_LOWLEVEL_OPEN_STEPS_H

#include <qor/common.h>
#include <qor/lowlevel/ftdi.h>
#include <qor/open.h>

QOR_BEGIN_DECLS

/**
 * Applies the keywords of an open argument to the handle.
 *
 * - `open_arg`: may be null.
 */
QOR_API QOR_STATUS parse_open_arg(QOR_HANDLE *handle, const char *open_arg);

/**
 * @name PortOpen_by
 * Opens a reader on a tty, on an FTDI bridge, or on either. `bridge_count` is the number of FTDI
 * bridges, where those are tried.
 *
 * - `bridge_count`: may be null.
 * - `port_name`: may be null.
 * @{
 */
QOR_API QOR_STATUS PortOpen_by(QOR_HANDLE *handle, int *bridge_count, const char *port_name,
    uint32_t speed_class, uint32_t port_kind);
QOR_API QOR_STATUS PortOpen_byCOM(QOR_HANDLE *handle, int *bridge_count, const char *port_name,
    uint32_t speed_class);
QOR_API QOR_STATUS PortOpen_byFTDI(QOR_HANDLE *handle, int *bridge_count, const char *port_name,
    uint32_t speed_class);
/** @} */

/** Opens the reader on one FTDI bridge, at the speed of a class. */
QOR_API QOR_STATUS ReaderOpenByTypeNIndex(int index, QOR_HANDLE *handle, uint32_t speed_class);

/** The same at one speed. `spare` and `reader_type` are not used. */
QOR_API QOR_STATUS ReaderOpenByIdxSpeed(int index, uint32_t speed_index, uint32_t spare,
    void *reader_type, QOR_HANDLE *handle);

/** The same at whichever speed class works. */
QOR_API QOR_STATUS ReaderOpenByFTDIIndex(int index, QOR_HANDLE *handle);

/** The automatic search, first step: readers with native USB. */
QOR_API QOR_STATUS ReaderOpenHnd_TeskUSB(QOR_HANDLE *handle);

/** Second step: FTDI bridges that the kernel's driver holds. */
QOR_API QOR_STATUS ReaderOpenHnd_FtdiUSB(QOR_HANDLE *handle);

/**
 * Third step: the readers of ftdi_multiReader_getQorDevices().
 *
 * - `readers`: may be null.
 */
QOR_API QOR_STATUS ReaderOpenHnd_FtdiQor(QOR_HANDLE *handle, uint8_t count,
    const QOR_FTDI_DEVICE *readers);

/**
 * Fourth step: its other ports, at 115,200 bit/s.
 *
 * - `ports`: may be null.
 */
QOR_API QOR_STATUS ReaderOpenHnd_FtdiRS232(QOR_HANDLE *handle, uint8_t count,
    const QOR_FTDI_DEVICE *ports);

/** Last step: one tty, at two speeds, without a reset and with either polarity. */
QOR_API QOR_STATUS ReaderOpenHnd_Serial(QOR_HANDLE *handle, const char *path);

/**
 * Opens a tty at the factory speed (1,000,000 bit/s for class 1, else 115,200) and resets the
 * reader, which then listens at that speed.
 */
QOR_API QOR_STATUS PortDefaultBaudRateOpen(QOR_HANDLE *handle, uint32_t speed_class,
    const char *path);

/** The same for the first FTDI bridge. */
QOR_API QOR_STATUS PortFtdiDefaultBaudRateOpen(QOR_HANDLE *handle, uint32_t speed_class);

QOR_END_DECLS

#endif
