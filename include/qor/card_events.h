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

QOR_END_DECLS

#endif
