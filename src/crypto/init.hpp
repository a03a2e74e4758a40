#pragma once

namespace qor::crypto {

// Loads libcrypto's algorithms now, so that the first exchange with a card does not wait for them.
// Any thread may call it, any number of times. A failure shows only in initialized(), and the next
// call tries again. The primitives of this folder work without it.
void initCryptoSubsys();

bool initialized();

}  // namespace qor::crypto
