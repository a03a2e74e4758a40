// The checks of a server's certificate chain. Revocation is not among them.
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

// The leaf first. An application may put null pointers in it.
using Chain = std::span<const tls_certificate* const>;

// The alert for a certificate that is not valid now.
std::optional<Alert> validity_problem(const tls_certificate* certificate);

// The signature alone.
bool is_signed_by(const tls_certificate& certificate, const tls_certificate& issuer);

// Each certificate is valid, and was issued by the next, which had the right to.
bool is_linked(Chain chain);
// A valid root that had the right to has issued one of the certificates.
bool reaches_root(const Certificates& roots, Chain chain);

// All of these, and the context's server name if it has one, over the chain up to the first
// certificate that a trusted root has issued. Has the shape of a ChainCheck.
int default_verify(Context* context, tls_certificate** chain, int count);

}  // namespace qor::tls
