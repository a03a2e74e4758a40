/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * A singly linked list, which owns its nodes but not their data.
 */
#ifndef QOR_LOWLEVEL_LIST_H
#define QOR_LOWLEVEL_LIST_H

#include <qor/common.h>

QOR_BEGIN_DECLS

typedef struct QOR_LIST_NODE {
  void *data;
  struct QOR_LIST_NODE *next;
} QOR_LIST_NODE;

typedef struct QOR_LIST {
  QOR_LIST_NODE *head;
  QOR_LIST_NODE *tail;
} QOR_LIST;

/**
 * A new, empty list, also stored in `created`. Empty it again before VXFree().
 *
 * - `created`: may be null.
 */
QOR_API QOR_LIST *accList_allocate(QOR_LIST **created);

/** Appends a node and returns it. */
QOR_API QOR_LIST_NODE *appendToEnd(void *data, QOR_LIST *chain);

/** Removes the first node with this data. */
QOR_API void removeData(const void *data, QOR_LIST *chain);

/** The number of nodes. */
QOR_API int list_size(const QOR_LIST *chain);

/** The data at an index counted from 0; null past the end, the first node's for a negative one. */
QOR_API void *list_get_by_idx(int index, const QOR_LIST *chain);

QOR_END_DECLS

#endif
