// What the HTTPS request authenticates with and trusts. All of it is process-wide and unprotected.
#pragma once

#include <qor/lowlevel/tls_request.h>

#include "tls/context.hpp"

namespace qor::tls {

// `size` is as the caller gave it, which shows a null `data`.
Status set_client_certificate(int32_t type, ByteView data, size_t size);
Status set_client_key(ByteView pem);
Status set_trusted_roots(ByteView pem);
Status set_pin(ByteView pin);

ByteView held_pin();

// Gives a context the roots, the client certificate and its key.
void load_credentials(Context& context);

}  // namespace qor::tls
