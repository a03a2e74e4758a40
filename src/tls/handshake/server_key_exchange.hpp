// ServerKeyExchange (RFC 5246, 7.4.3; RFC 8422, 5.4).
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

// Checks the server's signature, makes our own key, and agrees on the premaster secret.
Status on_server_key_exchange(Context& context, ByteView body);

// ServerHelloDone, which must not come while an ephemeral suite still lacks its secret.
Status on_hello_done(Context& context, ByteView body);

}  // namespace qor::tls
