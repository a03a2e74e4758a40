// The thread that polls the default reader for card events.
#pragma once

#include <qor/card_events.h>

#include "base/result.hpp"

namespace qor {

Status start_card_session(CardDetectedCallback detected, CardRemovedCallback removed);
Status stop_card_session();

// The polling loop for an application's own thread; SIGUSR1 ends it.
void* run_card_session(void* handle);
void on_stop_signal(int signal);

}  // namespace qor
