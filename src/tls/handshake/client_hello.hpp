// ClientHello (RFC 5246, 7.4.1.2).
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

// Starts a handshake: a new client random, an empty hash and an empty transcript.
Result<Bytes> client_hello(Context& context);

}  // namespace qor::tls
