/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The list of open readers, for applications with several. The list is process-wide and has no
 * lock: do not call these while another thread uses the list or one of its handles. An index
 * outside the list gives QOR_DEVICE_INDEX_OUT_OF_BOUND; texts last as long as their handle.
 */
#ifndef QOR_READER_LIST_H
#define QOR_READER_LIST_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The most readers that one search adds. */
#define QOR_MAX_LISTED_READERS 64

/**
 * Closes and frees every listed handle, then opens every reader on an FTDI bridge or a tty. Like
 * ReaderOpen(), it talks to every serial port of the machine.
 *
 * - `count`: may be null.
 */
QOR_API QOR_STATUS ReaderList_UpdateAndGetCount(int32_t *count);

/**
 * Opens a reader as ReaderOpenEx() does, and lists it: QOR_DEVICE_ALREADY_OPENED if one with its
 * serial number is listed. `handle` is a staging handle that the next call reuses; get the listed
 * one with ReaderList_OpenByIndex().
 *
 * - `port_name`: may be null.
 * - `open_arg`: may be null.
 */
QOR_API QOR_STATUS ReaderList_Add(QOR_HANDLE **handle, uint32_t reader_type, const char *port_name,
    uint32_t port_interface, const char *open_arg);

/**
 * Closes and frees a listed handle and sets the pointer to null. QOR_DEVICE_WRONG_HANDLE for any
 * other.
 */
QOR_API QOR_STATUS ReaderList_Destroy(QOR_HANDLE **handle);

/** A listed reader's handle, opened again if it had been closed. */
QOR_API QOR_STATUS ReaderList_OpenByIndex(int32_t index, QOR_HANDLE **handle);

/**
 * Opens again, on its own port, the first listed reader whose serial number starts with `serial`.
 * `spare` is not used.
 */
QOR_API QOR_STATUS ReaderList_OpenBySerial(QOR_HANDLE **spare, const char *serial);

/**
 * All that the list knows of one reader. QOR_DEVICE_INDEX_OUT_OF_BOUND for an empty list, before
 * the outputs are looked at.
 */
QOR_API QOR_STATUS ReaderList_GetInformation(int32_t index, QOR_HANDLE **handle,
    const char **serial_text, uint32_t *reader_type, const char **firmware_text, uint32_t *reserved,
    uint32_t *baudrate, const char **ftdi_serial, const char **ftdi_description, int32_t *opened,
    int32_t *list_status);

/** A listed reader's serial number. */
QOR_API QOR_STATUS ReaderList_GetSerialByIndex(int32_t index, uint32_t *serial_number);

/** A listed reader's serial number as 8 characters, without a terminator. */
QOR_API QOR_STATUS ReaderList_GetSerialDescriptionByIndex(int32_t index, uint8_t serial_text[8]);

/** A listed reader's model code. */
QOR_API QOR_STATUS ReaderList_GetTypeByIndex(int32_t index, uint32_t *reader_type);

/** The serial number of a listed reader's FTDI bridge; empty on other links. */
QOR_API QOR_STATUS ReaderList_GetFTDISerialByIndex(int32_t index, const char **serial);

/** The USB description of a listed reader's FTDI bridge; empty on other links. */
QOR_API QOR_STATUS ReaderList_GetFTDIDescriptionByIndex(int32_t index, const char **description);

QOR_END_DECLS

#endif
