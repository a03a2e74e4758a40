/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader's parameter record, and the checks of its flash memory.
 *
 * The record's fields are the firmware's, and are copied as they come: `lead` has no terminator.
 * A record that is too short for its fields is QOR_COMMUNICATION_ERROR.
 */
#ifndef QOR_PARAMETERS_H
#define QOR_PARAMETERS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name GetReaderParameters
 * Reads the record. `lead` receives whatever stands before the other fields: the record's size
 * less 16 bytes, or less 17 from 29 bytes on. That can be nothing, and no length tells how much was
 * written, so the caller who needs it clears `lead` first or knows its reader's record. A record
 * of fewer than 29 bytes has no `e`, which is then 0.
 *
 * - `lead`: at most `237` bytes, written.
 * @{
 */
QOR_API QOR_STATUS GetReaderParametersHnd(QOR_HANDLE *handle, uint8_t *lead, uint8_t eight[8],
    uint8_t *a, uint8_t *b, uint32_t *value, uint8_t *c, uint8_t *d, uint8_t *e);
QOR_API QOR_STATUS GetReaderParametersM(QOR_HANDLE *handle, uint8_t *lead, uint8_t eight[8],
    uint8_t *a, uint8_t *b, uint32_t *value, uint8_t *c, uint8_t *d, uint8_t *e);
QOR_API QOR_STATUS GetReaderParameters(uint8_t *lead, uint8_t eight[8], uint8_t *a, uint8_t *b,
    uint32_t *value, uint8_t *c, uint8_t *d, uint8_t *e);
/** @} */

/**
 * @name GetReaderParametersPN7462
 * Reads the record of a reader that is built on the PN7462.
 * @{
 */
QOR_API QOR_STATUS GetReaderParameters2Hnd(QOR_HANDLE *handle, uint8_t lead[16], uint8_t eight[8],
    uint8_t *a, uint8_t *b, uint32_t *value, uint8_t *c, uint8_t *d, uint8_t *e);
QOR_API QOR_STATUS GetReaderParametersPN7462_M(QOR_HANDLE *handle, uint8_t lead[16],
    uint8_t eight[8], uint8_t *a, uint8_t *b, uint32_t *value, uint8_t *c, uint8_t *d, uint8_t *e);
QOR_API QOR_STATUS GetReaderParametersPN7462(uint8_t lead[16], uint8_t eight[8], uint8_t *a,
    uint8_t *b, uint32_t *value, uint8_t *c, uint8_t *d, uint8_t *e);
/** @} */

/**
 * @name GetReaderParametersDefaultBaudrate
 * Resets the reader, runs DefaultBaudrateFlashCheck() and reads the record a second later. When
 * the reader does not start, its link is closed.
 * @{
 */
QOR_API QOR_STATUS GetReaderParametersDefaultBaudrateHnd(QOR_HANDLE *handle, uint8_t lead[12],
    uint8_t eight[8], uint8_t *a, uint8_t *b, uint32_t *value, uint8_t *c, uint8_t *d, uint8_t *e);
QOR_API QOR_STATUS GetReaderParametersDefaultBaudrateM(QOR_HANDLE *handle, uint8_t lead[12],
    uint8_t eight[8], uint8_t *a, uint8_t *b, uint32_t *value, uint8_t *c, uint8_t *d, uint8_t *e);
QOR_API QOR_STATUS GetReaderParametersDefaultBaudrate(uint8_t lead[12], uint8_t eight[8],
    uint8_t *a, uint8_t *b, uint32_t *value, uint8_t *c, uint8_t *d, uint8_t *e);
/** @} */

/**
 * @name FastFlashCheck
 * QOR_OK when the reader's quick check of its flash memory passes.
 * @{
 */
QOR_API QOR_STATUS FastFlashCheckHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS FastFlashCheckM(QOR_HANDLE *handle);
QOR_API QOR_STATUS FastFlashCheck(void);
/** @} */

/**
 * @name DefaultBaudrateFlashCheck
 * The flash check of a reader that runs at its factory speed. QOR_READING_ERROR when the reader
 * answers without confirming it.
 * @{
 */
QOR_API QOR_STATUS DefaultBaudrateFlashCheckHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS DefaultBaudrateFlashCheckM(QOR_HANDLE *handle);
QOR_API QOR_STATUS DefaultBaudrateFlashCheck(void);
/** @} */

QOR_END_DECLS

#endif
