// A tls_certificate as text.
#pragma once

#include "tls/x509/certificate.hpp"

namespace qor::tls {

// Lines for people to read. Bytes, so that it is wiped: it shows a private key.
Bytes describe(const tls_certificate& certificate);

}  // namespace qor::tls
