/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The 4-byte UIDs that GetCardIdEx() reports in reverse byte order.
 */
#ifndef QOR_LOWLEVEL_REVERSED_UIDS_H
#define QOR_LOWLEVEL_REVERSED_UIDS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The build setting QOR_REVERSED_UIDS in ascending order, and its length. It ships empty. */
QOR_API extern const uint32_t *const sorted_uids;
QOR_API extern const uint32_t sorted_uids_count;

/** Compares two uint32_t for bsearch(): 1, -1 or 0. */
QOR_API int cmpfunc(const void *a, const void *b);

QOR_END_DECLS

#endif
