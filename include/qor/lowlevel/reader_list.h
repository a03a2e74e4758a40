/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The inside of the reader list.
 */
#ifndef QOR_LOWLEVEL_READER_LIST_H
#define QOR_LOWLEVEL_READER_LIST_H

#include <qor/common.h>
#include <qor/lowlevel/list.h>

QOR_BEGIN_DECLS

/** The listed readers: each node's data is a QOR_HANDLE that the list owns. */
QOR_API extern QOR_LIST open_devs;

/**
 * Lists a copy of the handle, or a cleared one, and returns its node.
 *
 * - `handle`: may be null.
 */
QOR_API QOR_LIST_NODE *list_add(const QOR_HANDLE *handle);

/** Closes and frees a listed handle. QOR_DEVICE_WRONG_HANDLE for any other. */
QOR_API QOR_STATUS list_remove(QOR_HANDLE *handle);

/** The same, and sets the pointer to null. */
QOR_API QOR_STATUS list_multi_remove(QOR_HANDLE **handle);

/** Removes the handle if its reader does not answer, and then gives QOR_DEVICE_IS_NOT_CONNECTED. */
QOR_API QOR_STATUS unit_check_available(QOR_HANDLE *handle);

/** The same for a handle that is closed. */
QOR_API QOR_STATUS unit_delete_if_not_opened(QOR_HANDLE *handle);

typedef QOR_STATUS (*QOR_HANDLE_ACTION)(QOR_HANDLE *handle);

/** Calls a function on each listed handle, which it may remove, and ORs the results together. */
QOR_API QOR_STATUS do_f_to_all_devices(QOR_HANDLE_ACTION action);

/** Removes every listed reader that does not answer. */
QOR_API void pre_multi_open(void);

/** Fills the identity fields of an open handle; those whose query fails are zeros. */
QOR_API void GetReaderInfo(QOR_HANDLE * const *handle);

QOR_END_DECLS

#endif
