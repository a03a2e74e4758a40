// The Certificate message of either side (RFC 5246, 7.4.2 and 7.4.6).
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

// The server's chain takes the place of any earlier one. It is not judged yet.
Status on_certificate(Context& context, ByteView body);
// A chain that is refused breaks the context, with the alert that the check names.
void judge_server_chain(Context& context, ChainCheck check);

// Those of our certificates whose key goes with the suite.
Certificates certificates_to_send(const Context& context);
Result<Bytes> client_certificate(const Context& context);

}  // namespace qor::tls
