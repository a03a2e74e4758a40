// The card-ID text that a reader sends unasked: "!" UID "!" when a card comes, "!!" when it goes.
#pragma once

#include <qor/card_events.h>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor {

// The outcomes of a poll, beside QOR_OK and the status of a failed card-type query.
enum PollFailure : QOR_STATUS { kNoCardText = 1, kPortQueryFailed = 2, kPortReadFailed = 3 };

// Reads the text that waits and calls the callbacks. Does nothing from inside a poll.
Status poll_card_events(QOR_HANDLE& handle);
// The same for an application that has kept the start of a text.
Status poll_card_events_after(QOR_HANDLE& handle, ByteView carried);

// For the middle of an exchange: both keep the events that they meet for the next poll.
Status collect_card_events(QOR_HANDLE& handle);
Status read_past_card_events(QOR_HANDLE& handle, ByteSpan intro);

// The callbacks may be set while the reporting thread reads them.
void set_detected_callback(CardDetectedCallback callback);
void set_removed_callback(CardRemovedCallback callback);
SessionErrorCallback* set_error_callback(SessionErrorCallback callback);
SessionErrorCallback* clear_callbacks();

}  // namespace qor
