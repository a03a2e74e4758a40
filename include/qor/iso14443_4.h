/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * ISO/IEC 14443-4: entering and leaving it, and driving it block by block. For whole APDUs,
 * <qor/apdu.h> is simpler.
 *
 * The reader defines the unit of each `timeout`, for which 100 is usual, and the meaning of
 * `value`.
 */
#ifndef QOR_ISO14443_4_H
#define QOR_ISO14443_4_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name SetISO14443_4_Mode
 * Takes the card in the field into ISO/IEC 14443-4.
 * @{
 */
QOR_API QOR_STATUS SetISO14443_4_ModeHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetISO14443_4_ModeM(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetISO14443_4_Mode(void);
/** @} */

/**
 * @name SetISO14443_4_Mode_GetATS
 * The same, and gives the card's ATS, UID and SAK. What the reader does not report is zeros.
 * QOR_MAX_SIZE_EXCEEDED for an ATS or a UID that does not fit; QOR_BUFFER_OVERFLOW, with all
 * outputs filled, when the reader reports more than these.
 * @{
 */
QOR_API QOR_STATUS SetISO14443_4_Mode_GetATSHnd(QOR_HANDLE *handle, uint8_t ats[25],
    uint8_t *ats_length, uint8_t uid[10], uint8_t *uid_length, uint8_t *sak);
QOR_API QOR_STATUS SetISO14443_4_Mode_GetATSM(QOR_HANDLE *handle, uint8_t ats[25],
    uint8_t *ats_length, uint8_t uid[10], uint8_t *uid_length, uint8_t *sak);
QOR_API QOR_STATUS SetISO14443_4_Mode_GetATS(uint8_t ats[25], uint8_t *ats_length, uint8_t uid[10],
    uint8_t *uid_length, uint8_t *sak);
/** @} */

/**
 * @name SetISO14443_4_VXStorage
 * The reader's other way into ISO/IEC 14443-4, which its firmware defines.
 * @{
 */
QOR_API QOR_STATUS SetISO14443_4_VXStorageHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetISO14443_4_VXStorageM(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetISO14443_4_VXStorage(void);
/** @} */

/**
 * @name s_block_deselect
 * Sends S(DESELECT), which ends ISO/IEC 14443-4 on the card.
 * @{
 */
QOR_API QOR_STATUS s_block_deselectHnd(QOR_HANDLE *handle, uint8_t timeout);
QOR_API QOR_STATUS s_block_deselectM(QOR_HANDLE *handle, uint8_t timeout);
QOR_API QOR_STATUS s_block_deselect(uint8_t timeout);
/** @} */

/**
 * @name card_halt_enable
 * Sends the reader's card-halt command.
 * @{
 */
QOR_API QOR_STATUS card_halt_enableHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS card_halt_enableM(QOR_HANDLE *handle);
QOR_API QOR_STATUS card_halt_enable(void);
/** @} */

/**
 * @name i_block_trans_rcv_chain
 * Sends an I-block with up to 254 bytes of `data`; `chaining` says that another will follow.
 * `answer` gets the card's block, PCB first, and `more` is not 0 when the card is chaining.
 *
 * - `data`: `length` bytes, read.
 * - `answer`: at most `248` bytes, written; may be null.
 * @{
 */
QOR_API QOR_STATUS i_block_transceiveHnd(QOR_HANDLE *handle, uint8_t chaining, uint8_t timeout,
    uint8_t length, const uint8_t *data, uint8_t *answer_length, uint8_t *answer, uint8_t *more,
    uint32_t *value);
QOR_API QOR_STATUS i_block_trans_rcv_chainM(QOR_HANDLE *handle, uint8_t chaining, uint8_t timeout,
    uint8_t length, const uint8_t *data, uint8_t *answer_length, uint8_t *answer, uint8_t *more,
    uint32_t *value);
QOR_API QOR_STATUS i_block_trans_rcv_chain(uint8_t chaining, uint8_t timeout, uint8_t length,
    const uint8_t *data, uint8_t *answer_length, uint8_t *answer, uint8_t *more, uint32_t *value);
/** @} */

/**
 * @name r_block_transceive
 * Sends an R-block: with `ack` 1, the R(ACK) that asks a chaining card for its next block. The
 * outputs are those of i_block_trans_rcv_chain().
 *
 * - `answer`: at most `248` bytes, written; may be null.
 * @{
 */
QOR_API QOR_STATUS r_block_transceiveHnd(QOR_HANDLE *handle, uint8_t ack, uint8_t timeout,
    uint8_t *answer_length, uint8_t *answer, uint8_t *more, uint32_t *value);
QOR_API QOR_STATUS r_block_transceiveM(QOR_HANDLE *handle, uint8_t ack, uint8_t timeout,
    uint8_t *answer_length, uint8_t *answer, uint8_t *more, uint32_t *value);
QOR_API QOR_STATUS r_block_transceive(uint8_t ack, uint8_t timeout, uint8_t *answer_length,
    uint8_t *answer, uint8_t *more, uint32_t *value);
/** @} */

/**
 * @name Qor_APDU_Transceive
 * Exchanges an APDU of at most 254 bytes in one I-block, and follows the card's chaining.
 *
 * `length` brings the Le byte, which is sent if `send_le` is set. It comes back as the number of
 * bytes in `response`, status word included. `sw` repeats that word, but is 00 00 when the card's
 * last block had fewer than two bytes. QOR_MAX_SIZE_EXCEEDED when a block does not fit `capacity`;
 * the blocks before it are stored and counted.
 *
 * - `data`: `nc` bytes, read.
 * - `response`: `capacity` bytes, written.
 * @{
 */
QOR_API QOR_STATUS Qor_APDU_TransceiveHnd(QOR_HANDLE *handle, uint8_t cla, uint8_t ins, uint8_t p1,
    uint8_t p2, const uint8_t *data, uint8_t nc, uint8_t *response, uint32_t capacity,
    uint32_t *length, uint8_t send_le, uint8_t sw[2]);
QOR_API QOR_STATUS Qor_APDU_TransceiveM(QOR_HANDLE *handle, uint8_t cla, uint8_t ins, uint8_t p1,
    uint8_t p2, const uint8_t *data, uint8_t nc, uint8_t *response, uint32_t capacity,
    uint32_t *length, uint8_t send_le, uint8_t sw[2]);
QOR_API QOR_STATUS Qor_APDU_Transceive(uint8_t cla, uint8_t ins, uint8_t p1, uint8_t p2,
    const uint8_t *data, uint8_t nc, uint8_t *response, uint32_t capacity, uint32_t *length,
    uint8_t send_le, uint8_t sw[2]);
/** @} */

/**
 * @name Qor_APDU_Start
 * Starts the reader's I-block channel, which Qor_i_block_transceive() and the host-side DESFire
 * functions need.
 * @{
 */
QOR_API QOR_STATUS Qor_DESFIRE_StartHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS Qor_DESFIRE_StartM(QOR_HANDLE *handle);
QOR_API QOR_STATUS Qor_DESFIRE_Start(void);
QOR_API QOR_STATUS Qor_APDU_StartM(QOR_HANDLE *handle);
QOR_API QOR_STATUS Qor_APDU_Start(void);
/** @} */

/**
 * @name Qor_APDU_Stop
 * Stops the I-block channel.
 * @{
 */
QOR_API QOR_STATUS Qor_DESFIRE_StopHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS Qor_DESFIRE_StopM(QOR_HANDLE *handle);
QOR_API QOR_STATUS Qor_DESFIRE_Stop(void);
QOR_API QOR_STATUS Qor_APDU_StopM(QOR_HANDLE *handle);
QOR_API QOR_STATUS Qor_APDU_Stop(void);
/** @} */

/** Configures the I-block channel: {0, 0, 5} starts it and {0, 0, 2} stops it. */
QOR_API QOR_STATUS Qor_DESFIRE_SendICFG(QOR_HANDLE *handle, const uint8_t configuration[3]);

/**
 * @name Qor_i_block_transceive
 * Sends a native DESFire frame over the I-block channel. `answer` gets the PCB, the card's status
 * byte and its data.
 *
 * - `data`: `length` bytes, read.
 * - `answer`: at most `249` bytes, written; may be null.
 * @{
 */
QOR_API QOR_STATUS Qor_i_block_transceiveM(QOR_HANDLE *handle, uint8_t chaining, uint8_t timeout,
    uint8_t length, const uint8_t *data, size_t *answer_length, uint8_t *answer, uint32_t *value);
QOR_API QOR_STATUS Qor_i_block_transceive(uint8_t chaining, uint8_t timeout, uint8_t length,
    const uint8_t *data, size_t *answer_length, uint8_t *answer, uint32_t *value);
QOR_API QOR_STATUS i_block_transmitHnd(QOR_HANDLE *handle, uint8_t chaining, uint8_t timeout,
    uint8_t length, const uint8_t *data, uint8_t *answer_length, uint8_t *answer, uint32_t *value);
/** @} */

/**
 * @name test_i_block
 * A diagnostic: starts the I-block channel, asks a DESFire card for its version, and prints that
 * to standard output. QOR_PARAMETERS_ERROR for an answer of the wrong size.
 * @{
 */
QOR_API QOR_STATUS PiccDesfireGetVersion(QOR_HANDLE *handle);
QOR_API QOR_STATUS test_i_block(void);
/** @} */

/**
 * @name test_desfire_ver
 * A diagnostic: has the reader fetch a DESFire card's UID, and tells only whether that worked.
 * @{
 */
QOR_API QOR_STATUS GetDesfireCardUid(QOR_HANDLE *handle);
QOR_API QOR_STATUS test_desfire_ver(void);
/** @} */

/** Prints the 28 bytes of a DESFire card's answer to GetVersion to standard output. */
QOR_API void print_desfire_version(const uint8_t version[28]);

QOR_END_DECLS

#endif
