// Certificates as text (RFC 7468).
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::x509 {

// The first certificate in the text, or QOR_WRONG_PEM_CERT_FORMAT.
Result<Bytes> certificate_from_pem(std::string_view text);

}  // namespace qor::x509
