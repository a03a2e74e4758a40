/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The card-encryption job that some readers run. The reader does all the cryptography.
 *
 * A time window is `from` and `to` in seconds since 1970. The reader is told its length and its
 * start in whole minutes, the start less one hour, or less two while the host's time zone has
 * daylight saving time. It is QOR_PARAMETERS_ERROR when that start is before 2012 or more than
 * 2^24 - 1 minutes later, when `to` is before `from`, or when they are 2^20 minutes apart or more.
 */
#ifndef QOR_ENCRYPTION_JOB_H
#define QOR_ENCRYPTION_JOB_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name CardEncryption_Initialize
 * Not implemented: sends nothing and returns QOR_NOT_IMPLEMENTED.
 * @{
 */
QOR_API QOR_STATUS CardEncryption_InitializeHnd(QOR_HANDLE *handle, uint32_t a, uint16_t b);
QOR_API QOR_STATUS CardEncryption_InitializeM(QOR_HANDLE *handle, uint32_t a, uint16_t b);
QOR_API QOR_STATUS CardEncryption_Initialize(uint32_t a, uint16_t b);
/** @} */

/**
 * @name CardEncryption_GetNextEncryptedCard
 * Gets the data of the next encrypted card for a time window, with a 0 byte after them.
 *
 * - `card`: at most `255` bytes, written.
 * @{
 */
QOR_API QOR_STATUS CardEncryption_GetNextEncryptedCardHnd(QOR_HANDLE *handle, uint32_t from,
    uint32_t to, char *card);
QOR_API QOR_STATUS CardEncryption_GetNextEncryptedCardM(QOR_HANDLE *handle, uint32_t from,
    uint32_t to, char *card);
QOR_API QOR_STATUS CardEncryption_GetNextEncryptedCard(uint32_t from, uint32_t to, char *card);
/** @} */

/**
 * @name CardEncryption_GetNext
 * Gets the job's next result for a time window, a value and up to 4 bytes of data; more is
 * QOR_PARAMETERS_ERROR. `output_length` does not count the 0 byte that follows the result.
 * QOR_COMMAND_FAILED when the answer does not confirm the length of the data.
 *
 * - `data`: `length` bytes, read.
 * - `output`: at most `252` bytes, written.
 * @{
 */
QOR_API QOR_STATUS CardEncryption_GetNextHnd(QOR_HANDLE *handle, uint32_t value, uint32_t from,
    uint32_t to, uint32_t length, const uint8_t *data, uint32_t *output_length, char *output);
QOR_API QOR_STATUS CardEncryption_GetNextM(QOR_HANDLE *handle, uint32_t value, uint32_t from,
    uint32_t to, uint32_t length, const uint8_t *data, uint32_t *output_length, char *output);
QOR_API QOR_STATUS CardEncryption_GetNext(uint32_t value, uint32_t from, uint32_t to,
    uint32_t length, const uint8_t *data, uint32_t *output_length, char *output);
/** @} */

/**
 * @name CardEncryption_GetActualCardSN
 * The serial number of the card that the job is working on, and its low 15 bits. Here and below,
 * an answer of the wrong size is QOR_PARAMETERS_ERROR.
 * @{
 */
QOR_API QOR_STATUS CardEncryption_GetActualCardSNHnd(QOR_HANDLE *handle, uint32_t *serial,
    uint32_t *low_bits);
QOR_API QOR_STATUS CardEncryption_GetActualCardSNM(QOR_HANDLE *handle, uint32_t *serial,
    uint32_t *low_bits);
QOR_API QOR_STATUS CardEncryption_GetActualCardSN(uint32_t *serial, uint32_t *low_bits);
/** @} */

/**
 * @name CardEncryption_GetJobSN
 * The job's serial number, which has 16 bits.
 * @{
 */
QOR_API QOR_STATUS CardEncryption_GetJobSNHnd(QOR_HANDLE *handle, uint32_t *job_serial);
QOR_API QOR_STATUS CardEncryption_GetJobSNM(QOR_HANDLE *handle, uint32_t *job_serial);
QOR_API QOR_STATUS CardEncryption_GetJobSN(uint32_t *job_serial);
/** @} */

/**
 * @name CardEncryption_GetSevrinSN
 * The Sevrin serial number, and the byte that the reader sends before it.
 * @{
 */
QOR_API QOR_STATUS CardEncryption_GetSevrinSNHnd(QOR_HANDLE *handle, uint64_t *sevrin_serial,
    uint8_t *extra);
QOR_API QOR_STATUS CardEncryption_GetSevrinSNM(QOR_HANDLE *handle, uint64_t *sevrin_serial,
    uint8_t *extra);
QOR_API QOR_STATUS CardEncryption_GetSevrinSN(uint64_t *sevrin_serial, uint8_t *extra);
/** @} */

/** Both serial numbers in one exchange. */
QOR_API QOR_STATUS CardEncryption_GetJobSN_SevrinSNHnd(QOR_HANDLE *handle, uint32_t *job_serial,
    uint64_t *sevrin_serial, uint8_t *extra);

QOR_END_DECLS

#endif
