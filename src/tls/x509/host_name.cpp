/*
 * Compares a host with the certificate's common name first, then with its alternative names, and
 * stops at the first match.
 */
#include "tls/x509/host_name.hpp"

#include "base/ascii.hpp"

namespace qor::tls {
namespace {

bool same(std::string_view a, std::string_view b) { return ascii::equal_ignoring_case(a, b); }

}  // namespace

bool name_matches(std::string_view name, std::string_view host) {
  if (same(name, host)) return true;
  if (!name.starts_with("*.")) return false;
  // Drops the star and its dot: "*.example.org" leaves "example.org".
  const std::string_view domain = name.substr(2);
  // A wildcard over a top-level domain would stand for every name in it.
  if (domain.find('.') == std::string_view::npos) return false;
  if (same(domain, host)) return true;
  // The star needs a label to stand for, so ".example.org" is refused. Only the first label is cut
  // off, which keeps the star to a single level.
  const size_t dot = host.find('.');
  return dot != 0 && dot != std::string_view::npos && same(domain, host.substr(dot + 1));
}

bool is_for_host(const tls_certificate& certificate, std::string_view host) {
  const auto matches = [host](const char* name) { return name_matches(view(name), host); };
  return matches(certificate.subject.common_name) ||
         std::ranges::any_of(alternative_names(certificate), matches);
}

}  // namespace qor::tls
