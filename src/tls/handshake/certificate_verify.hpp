// CertificateVerify (RFC 5246, 7.4.8).
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

// Signs the transcript: with the context's RSA key or, when it has none and the process's client
// certificate is the card's, on the card.
Result<Bytes> certificate_verify(const Context& context);

// A server's step: notes whether the peer's first certificate has signed the transcript.
Status on_certificate_verify(Context& context, ByteView body);

}  // namespace qor::tls
