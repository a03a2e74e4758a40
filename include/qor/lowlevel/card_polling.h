/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The parts of card-ID reporting, for applications that poll by themselves.
 */
#ifndef QOR_LOWLEVEL_CARD_POLLING_H
#define QOR_LOWLEVEL_CARD_POLLING_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** Not 0 once the polling thread has been asked to end. */
QOR_API extern int exit_requested;

/**
 * Reads the reports that wait and calls the callbacks. 0 when there was one, 1 when there was no
 * whole one, 2 or 3 when the port could not be asked or read, or the card-type query's status.
 */
QOR_API QOR_STATUS readAsyncUID(QOR_HANDLE *handle);

/**
 * As readAsyncUID(), for a report whose start the caller already has. 0 unless the port failed.
 *
 * - `carried_text`: `carried_length` bytes, read.
 */
QOR_API QOR_STATUS readPartialAsyncUID(QOR_HANDLE *handle, const char *carried_text,
    uint32_t carried_length);

/**
 * A thread function that polls a QOR_HANDLE until SIGUSR1 comes, for which it installs a handler.
 */
QOR_API void *asyncUIDThread(void *handle);

/** Sets `exit_requested` for SIGUSR1. */
QOR_API void signal_handler(int signal);

QOR_END_DECLS

#endif
