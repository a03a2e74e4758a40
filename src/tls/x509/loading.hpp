// Brings certificates and keys into a context. PEM blocks of another kind are passed over.
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

// False unless it is a certificate. A refused algorithm breaks the context, if there is one.
bool read_certificate(Context* context, ByteView der, tls_certificate& into);

// Adds to our own certificates, from PEM text or from one DER certificate, and counts them.
size_t load_certificates(Context& context, bool pem, ByteView bytes);
// Takes the first key in the text.
bool load_private_key(Context& context, ByteView pem);

Certificates read_roots(ByteView pem);
// Adds to the trusted roots, and counts them.
size_t load_roots(Context& context, ByteView pem);

}  // namespace qor::tls
