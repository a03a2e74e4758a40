// Fills a tls_certificate from DER. What cannot be read stays empty, and later checks refuse it.
#pragma once

#include "tls/x509/certificate.hpp"

namespace qor::tls {

struct Parsed {
  bool whole = false;
  bool refused_algorithm = false;  // see is_refused_algorithm()
};

// An X.509 certificate (RFC 5280) of any version.
Parsed parse_certificate(ByteView der, tls_certificate& into);

// An RSAPrivateKey (RFC 8017) or an ECPrivateKey (SEC 1), bare or in a PrivateKeyInfo (RFC 5208).
bool parse_private_key(ByteView der, tls_certificate& into);

}  // namespace qor::tls
