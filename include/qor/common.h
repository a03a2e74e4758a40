/**
 * @file
 * What every header of libqor stands on, and the rules that all its functions share.
 *
 * An operation on a reader comes in up to three forms. `Xxx(...)` acts on the default reader, which
 * ReaderOpen() and ReaderOpenEx() open; `XxxM(handle, ...)` and `XxxHnd(handle, ...)` act on the
 * handle given. Make one call at a time on a handle; different handles may be used from different
 * threads.
 *
 * Unless its comment says otherwise, a function returns QOR_OK or one of these:
 * - QOR_DEVICE_WRONG_HANDLE for a null handle, QOR_PARAMETERS_ERROR for another null pointer;
 * - QOR_COMMUNICATION_BREAK when the reader is silent, QOR_COMMUNICATION_ERROR when its answer is
 *   malformed or short, or a status of the link;
 * - the reader's own error code, such as QOR_NO_CARD or QOR_AUTH_ERROR;
 * - QOR_NO_MEMORY_ERROR.
 */
#ifndef QOR_COMMON_H
#define QOR_COMMON_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#define QOR_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define QOR_BEGIN_DECLS extern "C" {
#define QOR_END_DECLS }
#else
#define QOR_BEGIN_DECLS
#define QOR_END_DECLS
#endif

/** The outcome of a call: 0 (QOR_OK) or one of the codes of <qor/status.h>. */
typedef uint32_t QOR_STATUS;

/** One reader. <qor/handle.h> has its fields. */
typedef struct QOR_HANDLE QOR_HANDLE;

#endif
