// What the C functions for NDEF on DESFire need beyond ndef.hpp.
#pragma once

#include "desfire/ndef.hpp"

namespace qor::desfire {

// `length` is 0 after a failure.
Status deliver_message(const Result<Bytes>& message, ByteSpan buffer, uint32_t& length);

}  // namespace qor::desfire
