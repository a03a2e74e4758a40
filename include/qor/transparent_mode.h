/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Raw frames to the card, through the reader's PN512 front end. Each flag is a bit of the command,
 * set when the argument is not 0. The reader defines what the flags and `value` mean.
 */
#ifndef QOR_TRANSPARENT_MODE_H
#define QOR_TRANSPARENT_MODE_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name card_transceive
 * Sends the card one frame of up to 248 bytes. `answer` gets the reader's answer block as it is.
 *
 * - `data`: `length` bytes, read.
 * - `answer`: at most `254` bytes, written.
 * @{
 */
QOR_API QOR_STATUS pn512_transceiveHnd(QOR_HANDLE *handle, uint8_t flag0, uint8_t flag1,
    uint8_t flag2, uint8_t flag3, uint8_t flag4, uint32_t value, const uint8_t *data,
    uint8_t length, uint8_t *answer, uint8_t *answer_length);
QOR_API QOR_STATUS card_transceiveM(QOR_HANDLE *handle, uint8_t flag0, uint8_t flag1, uint8_t flag2,
    uint8_t flag3, uint8_t flag4, uint32_t value, const uint8_t *data, uint8_t length,
    uint8_t *answer, uint8_t *answer_length);
QOR_API QOR_STATUS card_transceive(uint8_t flag0, uint8_t flag1, uint8_t flag2, uint8_t flag3,
    uint8_t flag4, uint32_t value, const uint8_t *data, uint8_t length, uint8_t *answer,
    uint8_t *answer_length);
/** @} */

/**
 * @name card_transceive_mode_start
 * Starts the transparent mode, with flag 1 set where it is no parameter. Until
 * card_transceive_mode_stop(), every byte goes to the card, so call nothing but uart_transceive().
 * `port_timeout` (ms) becomes the port's read time-out, and stays so after the mode has ended.
 *
 * The mode needs an FTDI or a tty link: on a network link no answer can be read.
 * @{
 */
QOR_API QOR_STATUS card_transceive_mode_startM(QOR_HANDLE *handle, uint8_t flag2, uint8_t flag3,
    uint32_t value, uint32_t port_timeout);
QOR_API QOR_STATUS card_transceive_mode_start(uint8_t flag2, uint8_t flag3, uint32_t value,
    uint32_t port_timeout);
QOR_API QOR_STATUS pn512_transceive_mode_startHnd(QOR_HANDLE *handle, uint8_t flag1, uint8_t flag2,
    uint8_t flag3, uint32_t value, uint32_t port_timeout);
/** @} */

/**
 * @name uart_transceive
 * In transparent mode, sends bytes to the card and waits for `receive_length` in return.
 * QOR_COMMUNICATION_BREAK when fewer come; `received` counts them, and zeros follow. What is left
 * of an earlier answer is dropped before the bytes go; with none to send, this reads on.
 *
 * - `send`: `send_length` bytes, read.
 * - `receive`: `receive_length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS uart_transceiveHnd(QOR_HANDLE *handle, const uint8_t *send, uint8_t send_length,
    uint8_t *receive, uint32_t receive_length, uint32_t *received);
QOR_API QOR_STATUS uart_transceiveM(QOR_HANDLE *handle, const uint8_t *send, uint8_t send_length,
    uint8_t *receive, uint32_t receive_length, uint32_t *received);
QOR_API QOR_STATUS uart_transceive(const uint8_t *send, uint8_t send_length, uint8_t *receive,
    uint32_t receive_length, uint32_t *received);
/** @} */

/**
 * @name card_transceive_mode_stop
 * Ends the transparent mode. QOR_COMMUNICATION_ERROR unless the reader confirms it.
 * @{
 */
QOR_API QOR_STATUS pn512_transceive_mode_stopHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS card_transceive_mode_stopM(QOR_HANDLE *handle);
QOR_API QOR_STATUS card_transceive_mode_stop(void);
/** @} */

QOR_END_DECLS

#endif
