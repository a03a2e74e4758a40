/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Card-ID reporting: a thread that tells the application when a card comes or goes.
 */
#ifndef QOR_CARD_EVENTS_H
#define QOR_CARD_EVENTS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The texts last until the callback returns. */
typedef void (*CardDetectedCallback)(const char *uid, const char *card_type,
                                     const char *manufacturer);
typedef void (*CardRemovedCallback)(void);
typedef void (*SessionErrorCallback)(uint32_t session_status, const char *message);

/**
 * Has the default reader report cards, and starts a thread that looks for its reports every 150
 * ms. A null callback keeps the earlier one. The reader must be on an FTDI or tty link at
 * 1,000,000 or 115,200 bit/s; other speeds give QOR_NOT_IMPLEMENTED.
 *
 * The application may go on using the reader, through the default reader or any handle that
 * shares its link, such as the one it was copied from. Callbacks run on the new thread, or inside
 * a call that found a report waiting; they may call the library, but not start or stop the
 * session (QOR_COMMAND_FAILED). SIGUSR1 is the library's until the session stops.
 */
QOR_API QOR_STATUS StartAsyncSession(CardDetectedCallback card_detected,
    CardRemovedCallback card_removed);

/** Ends the thread, clears both card callbacks, and switches the reader's reports off. */
QOR_API QOR_STATUS StopAsyncSession(void);

/** The callbacks now in force. Change them with the functions below. */
QOR_API extern CardDetectedCallback cardDetectedCallback;
QOR_API extern CardRemovedCallback cardRemovedCallback;
QOR_API extern SessionErrorCallback sessionErrorCallback;

/** Sets the callback for a card that enters the field; null clears it. */
QOR_API void setCardDetectedCallback(CardDetectedCallback callback);

/** Sets the callback for a card that leaves the field; null clears it. */
QOR_API void setCardRemovedCallback(CardRemovedCallback callback);

/** Stores a callback that the library never calls, and returns where it is stored. */
QOR_API SessionErrorCallback *setSessionErrorCallback(SessionErrorCallback callback);

/** Clears all three callbacks, and returns where the session-error callback is stored. */
QOR_API SessionErrorCallback *removeCallbackHandlers(void);

/**
 * @name SetAsyncCardIdSendConfig
 * Sets whether and how the reader sends the UID of each card unasked. Each switch is on unless 0.
 * @{
 */
QOR_API QOR_STATUS SetAsyncCardIdSendConfigHnd(QOR_HANDLE *handle, uint8_t send_enable,
    uint8_t prefix_enable, uint8_t prefix, uint8_t suffix, uint8_t send_removed_enable,
    uint32_t baud_rate);
QOR_API QOR_STATUS SetAsyncCardIdSendConfigM(QOR_HANDLE *handle, uint8_t send_enable,
    uint8_t prefix_enable, uint8_t prefix, uint8_t suffix, uint8_t send_removed_enable,
    uint32_t baud_rate);
QOR_API QOR_STATUS SetAsyncCardIdSendConfig(uint8_t send_enable, uint8_t prefix_enable,
    uint8_t prefix, uint8_t suffix, uint8_t send_removed_enable, uint32_t baud_rate);
/** @} */

/**
 * @name SetAsyncCardIdSendConfigEx
 * As SetAsyncCardIdSendConfig(), with two more switches whose meaning is the firmware's.
 * @{
 */
QOR_API QOR_STATUS SetAsyncCardIdSendConfigExHnd(QOR_HANDLE *handle, uint8_t send_enable,
    uint8_t prefix_enable, uint8_t prefix, uint8_t suffix, uint8_t send_removed_enable,
    uint8_t option3, uint8_t option4, uint32_t baud_rate);
QOR_API QOR_STATUS SetAsyncCardIdSendConfigExM(QOR_HANDLE *handle, uint8_t send_enable,
    uint8_t prefix_enable, uint8_t prefix, uint8_t suffix, uint8_t send_removed_enable,
    uint8_t option3, uint8_t option4, uint32_t baud_rate);
QOR_API QOR_STATUS SetAsyncCardIdSendConfigEx(uint8_t send_enable, uint8_t prefix_enable,
    uint8_t prefix, uint8_t suffix, uint8_t send_removed_enable, uint8_t option3, uint8_t option4,
    uint32_t baud_rate);
/** @} */

/**
 * @name GetAsyncCardIdSendConfig
 * Reads those settings. QOR_CHKSUM_ERROR, with the outputs filled, when the reader's stored copy
 * is damaged.
 * @{
 */
QOR_API QOR_STATUS GetAsyncCardIdSendConfigHnd(QOR_HANDLE *handle, uint8_t *send_enable,
    uint8_t *prefix_enable, uint8_t *prefix, uint8_t *suffix, uint8_t *send_removed_enable,
    uint32_t *baud_rate);
QOR_API QOR_STATUS GetAsyncCardIdSendConfigM(QOR_HANDLE *handle, uint8_t *send_enable,
    uint8_t *prefix_enable, uint8_t *prefix, uint8_t *suffix, uint8_t *send_removed_enable,
    uint32_t *baud_rate);
QOR_API QOR_STATUS GetAsyncCardIdSendConfig(uint8_t *send_enable, uint8_t *prefix_enable,
    uint8_t *prefix, uint8_t *suffix, uint8_t *send_removed_enable, uint32_t *baud_rate);
/** @} */

/**
 * @name GetAsyncCardIdSendConfigEx
 * As GetAsyncCardIdSendConfig(), with the two further switches.
 * @{
 */
QOR_API QOR_STATUS GetAsyncCardIdSendConfigExHnd(QOR_HANDLE *handle, uint8_t *send_enable,
    uint8_t *prefix_enable, uint8_t *prefix, uint8_t *suffix, uint8_t *send_removed_enable,
    uint8_t *option3, uint8_t *option4, uint32_t *baud_rate);
QOR_API QOR_STATUS GetAsyncCardIdSendConfigExM(QOR_HANDLE *handle, uint8_t *send_enable,
    uint8_t *prefix_enable, uint8_t *prefix, uint8_t *suffix, uint8_t *send_removed_enable,
    uint8_t *option3, uint8_t *option4, uint32_t *baud_rate);
QOR_API QOR_STATUS GetAsyncCardIdSendConfigEx(uint8_t *send_enable, uint8_t *prefix_enable,
    uint8_t *prefix, uint8_t *suffix, uint8_t *send_removed_enable, uint8_t *option3,
    uint8_t *option4, uint32_t *baud_rate);
/** @} */

/**
 * @name SetCustomUiConfig
 * Sets the reader's custom user-interface configuration, whose meaning is the firmware's.
 * @{
 */
QOR_API QOR_STATUS SetCustomUiConfigHnd(QOR_HANDLE *handle, uint8_t mode_a, uint8_t mode_b,
    const uint8_t group_a[3], const uint8_t group_b[3], uint8_t c);
QOR_API QOR_STATUS SetCustomUiConfigM(QOR_HANDLE *handle, uint8_t mode_a, uint8_t mode_b,
    const uint8_t group_a[3], const uint8_t group_b[3], uint8_t c);
QOR_API QOR_STATUS SetCustomUiConfig(uint8_t mode_a, uint8_t mode_b, const uint8_t group_a[3],
    const uint8_t group_b[3], uint8_t c);
/** @} */

/**
 * @name GetCustomUiConfig
 * Reads it back. QOR_CHKSUM_ERROR, with the outputs filled, when the stored copy is damaged.
 * @{
 */
QOR_API QOR_STATUS GetCustomUiConfigHnd(QOR_HANDLE *handle, uint8_t *mode_a, uint8_t *mode_b,
    uint8_t group_a[3], uint8_t group_b[3], uint8_t *c);
QOR_API QOR_STATUS GetCustomUiConfigM(QOR_HANDLE *handle, uint8_t *mode_a, uint8_t *mode_b,
    uint8_t group_a[3], uint8_t group_b[3], uint8_t *c);
QOR_API QOR_STATUS GetCustomUiConfig(uint8_t *mode_a, uint8_t *mode_b, uint8_t group_a[3],
    uint8_t group_b[3], uint8_t *c);
/** @} */

QOR_END_DECLS

#endif
