// Whether a certificate is for a host. Letters compare without case.
#pragma once

#include "tls/x509/certificate.hpp"

namespace qor::tls {

// A wildcard is the whole leftmost label: "*.example.org" stands for "a.example.org" and for
// "example.org" itself, and not for "a.b.example.org". "*.org" stands for nothing.
bool name_matches(std::string_view name, std::string_view host);

// By its common name or by one of its DNS names.
bool is_for_host(const tls_certificate& certificate, std::string_view host);

}  // namespace qor::tls
