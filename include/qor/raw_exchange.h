/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Reader commands for which the library has no function.
 */
#ifndef QOR_RAW_EXCHANGE_H
#define QOR_RAW_EXCHANGE_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name COMTransceive
 * Runs one exchange with the caller's own frames. The library does not purge the link, and it
 * neither makes nor tests a checksum: QOR_OK only means that the bytes were moved.
 *
 * It sends `intro`. If there is a `block`, it reads an acknowledge, drops it and sends the block.
 * It then reads `answer`, and into `response` as many bytes as byte 3 of the answer announces.
 * `answer_length` and `response_length` are 0 for what has not arrived whole.
 *
 * - `intro`: `intro_length` bytes, read.
 * - `block`: `block_length` bytes, read.
 * - `response`: at most `255` bytes, written.
 * @{
 */
QOR_API QOR_STATUS COMTransceiveHnd(QOR_HANDLE *handle, const uint8_t *intro, uint32_t intro_length,
    const uint8_t *block, uint32_t block_length, uint8_t answer[7], uint32_t *answer_length,
    uint8_t *response, uint32_t *response_length);
QOR_API QOR_STATUS COMTransceiveM(QOR_HANDLE *handle, const uint8_t *intro, uint32_t intro_length,
    const uint8_t *block, uint32_t block_length, uint8_t answer[7], uint32_t *answer_length,
    uint8_t *response, uint32_t *response_length);
QOR_API QOR_STATUS COMTransceive(const uint8_t *intro, uint32_t intro_length, const uint8_t *block,
    uint32_t block_length, uint8_t answer[7], uint32_t *answer_length, uint8_t *response,
    uint32_t *response_length);
/** @} */

QOR_END_DECLS

#endif
