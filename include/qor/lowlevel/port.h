/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Bytes to and from a reader, on whichever link. A failure of the FTDI driver is 0xA0 | its
 * status, one of a tty QOR_COMMUNICATION_ERROR; a link that lacks an operation gives
 * QOR_PARAMETERS_ERROR.
 */
#ifndef QOR_LOWLEVEL_PORT_H
#define QOR_LOWLEVEL_PORT_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * Reads exactly `count` bytes within the time-out, or gives QOR_COMMUNICATION_BREAK.
 *
 * - `buffer`: `count` bytes, written.
 */
QOR_API QOR_STATUS PortRead(QOR_HANDLE *handle, uint8_t *buffer, uint32_t count);

/**
 * The same, and says how many bytes came. Not for network links.
 *
 * - `buffer`: `count` bytes, written.
 */
QOR_API QOR_STATUS PortRead1(QOR_HANDLE *handle, uint8_t *buffer, uint32_t count,
    uint32_t *received);

/**
 * Writes all the bytes, or gives QOR_COMMUNICATION_BREAK.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API QOR_STATUS PortWrite(QOR_HANDLE *handle, const uint8_t *bytes, uint32_t count);

/** Drops what is pending in both directions. Takes 10 to 15 ms. */
QOR_API QOR_STATUS PortPurge(QOR_HANDLE *handle);

/** The number of bytes that wait. Not for network links. */
QOR_API QOR_STATUS PortGetAvailable(QOR_HANDLE *handle, uint32_t *count);

/**
 * Sets the read time-out. A tty takes it, in steps of 50 ms, but gives QOR_NOT_IMPLEMENTED; so
 * does a network link, which always waits a second. On FTDI the status is the driver's own.
 */
QOR_API QOR_STATUS PortSetTimeout(QOR_HANDLE *handle, uint32_t milliseconds);

/** Asserts RTS, or clears it for level 0. Does nothing in the mode RTS_DISCONNECTED. */
QOR_API QOR_STATUS PortSetRTS(QOR_HANDLE *handle, int level);

/** Sets the link's speed, not the reader's. On FTDI the status is the driver's own. */
QOR_API QOR_STATUS PortSetBaudRate(QOR_HANDLE *handle, uint32_t bits_per_second);

/** As ReaderCloseHnd(). */
QOR_API QOR_STATUS PortClose(QOR_HANDLE *handle);

QOR_END_DECLS

#endif
