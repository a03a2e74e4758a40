/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The UDP or TCP link of a handle.
 */
#ifndef QOR_LOWLEVEL_NETWORK_H
#define QOR_LOWLEVEL_NETWORK_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * Opens the link to "address[:port[:local port]]" without asking the reader anything: TCP for
 * `port_interface` 84, otherwise UDP. QOR_COMMAND_FAILED when it cannot bind or connect.
 * `reader_type` and `open_arg` are not used.
 *
 * - `open_arg`: may be null.
 */
QOR_API QOR_STATUS udp_init(QOR_HANDLE *handle, uint32_t reader_type, const char *address,
    uint32_t port_interface, const char *open_arg);

/** Sets the socket's own receive time-out, which the library's reads do not rely on: 0 or -1. */
QOR_API int udp_set_timeout_ms(QOR_HANDLE *handle, uint32_t milliseconds);

/**
 * Sends one datagram, or a piece of the stream: the number of bytes sent, or -1.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int udp_tx(QOR_HANDLE *handle, const uint8_t *bytes, uint32_t count);

/**
 * Receives into the handle's `rx_buf` for up to a second, until it holds `wanted` bytes, and
 * returns how many it holds.
 */
QOR_API int udp_rx(QOR_HANDLE *handle, uint32_t wanted);

/** Drops what has arrived. Returns 0. */
QOR_API int udp_purge(QOR_HANDLE *handle);

/** Closes the socket, if there is one: 0 or -1. */
QOR_API int udp_close(QOR_HANDLE *handle);

/**
 * ReaderOpenExHnd() with QOR_SPEED_DISCOVER.
 *
 * - `port_name`: may be null.
 * - `expected_serial`: may be null.
 */
QOR_API QOR_STATUS OpenNetroReader_auto(QOR_HANDLE *handle, const char *port_name,
    uint32_t port_interface, const char *expected_serial);

/**
 * Adds to the reader list the readers that answer a broadcast on UDP ports 8881 and 8882, and
 * returns how many.
 */
QOR_API int udp_reader_list(void);

/**
 * The broadcast address that udp_reader_list() uses. The library owns the text, which lasts until
 * the same thread calls this again, or once the thread has ended, at least until 15 more threads
 * that asked for one have ended too.
 */
QOR_API const char *get_local_net_addr(void);

/** Not implemented: returns -1. */
QOR_API int getlocalip(void);

QOR_END_DECLS

#endif
