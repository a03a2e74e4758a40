/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader protocol step by step. The host sends the intro 55 command AA length PAR0 PAR1
 * checksum, and perhaps a block; a checksum is the exclusive-or of the bytes before it, plus 7.
 */
#ifndef QOR_LOWLEVEL_FRAME_H
#define QOR_LOWLEVEL_FRAME_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * Stores a block's checksum in its last byte, and returns it.
 *
 * - `block`: `length` bytes, read and written.
 */
QOR_API uint8_t CalcChecksum(uint8_t *block, uint32_t length);

/**
 * The checksum that belongs in a block's last byte.
 *
 * - `block`: `length` bytes, read.
 */
QOR_API uint8_t GetChecksum_local(const uint8_t *block, uint32_t length);

/**
 * Whether a block ends in its checksum.
 *
 * - `block`: `length` bytes, read.
 */
QOR_API bool TestChecksum(const uint8_t *block, uint16_t length);

/**
 * `running` exclusive-or'ed with the bytes: for a block in pieces. Add 7 after the last.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API uint8_t GetChecksumFragment(uint8_t running, const uint8_t *bytes, uint16_t count);

/**
 * Purges the port, sends the intro with its checksum, and reads the reader's response or
 * acknowledge into the same buffer. `length` is that of the block which comes next, either way.
 */
QOR_API QOR_STATUS InitialHandshaking(QOR_HANDLE *handle, uint8_t intro[7], uint8_t *length);

/** Reads the intro that follows a command's block. A still-working intro counts as success. */
QOR_API QOR_STATUS GetAndTestResponseIntro(QOR_HANDLE *handle, uint8_t intro[7], uint8_t command);

/** The same, but waits through still-working intros: for two minutes, then QOR_TIMEOUT_ERR. */
QOR_API QOR_STATUS GetAndTestResponseIntroSam(QOR_HANDLE *handle, uint8_t intro[7],
    uint8_t command);

/**
 * Reads a block, with its checksum, and checks it.
 *
 * - `block`: `length` bytes, written.
 */
QOR_API QOR_STATUS GetAndTestResponseData(QOR_HANDLE *handle, uint16_t length, uint8_t *block);

QOR_END_DECLS

#endif
