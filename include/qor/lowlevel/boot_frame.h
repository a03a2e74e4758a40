/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The boot protocol of the Tmb series' controller. These functions share the buffers below, so
 * only one thread may use them at a time.
 */
#ifndef QOR_LOWLEVEL_BOOT_FRAME_H
#define QOR_LOWLEVEL_BOOT_FRAME_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The command to be coded: the command byte, its value, a 0, and five bytes of the application. */
QOR_API extern uint8_t OutputData[8];

/**
 * The frame that CodeFrame() makes: 0x81, the type, a Hamming code byte for each nibble of
 * OutputData and of its checksum, 0xBD, 0xDB.
 */
QOR_API extern uint8_t OutputFrame[22];

/** The first 22 bytes are what TMB_SendCommand() last sent and received. */
QOR_API extern uint8_t FrameS[600];
QOR_API extern uint8_t FrameR[32750];

/**
 * Codes OutputData into OutputFrame. The frame's type is '~' when `type` is 1, and otherwise 'w'.
 */
QOR_API void CodeFrame(uint8_t type);

/**
 * Puts a command into OutputData, codes it and sends it to the default reader, which has to be
 * open on an FTDI link. True when the same frame comes back; its type may differ.
 */
QOR_API bool TMB_SendCommand(uint8_t command, uint8_t type, uint8_t value);

/** Does nothing, and returns 0. */
QOR_API int TMB_ReceiveAnswerBoot(void);

QOR_END_DECLS

#endif
