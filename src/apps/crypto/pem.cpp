/*
 * Cuts out the Base64 text between the first BEGIN line and the END line after it, and decodes it
 * without parsing the certificate.
 */
#include "apps/crypto/pem.hpp"

#include "base/base64.hpp"

namespace qor::x509 {

Result<Bytes> certificate_from_pem(std::string_view text) {
  constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
  constexpr std::string_view kEnd = "-----END CERTIFICATE-----";

  const size_t begin = text.find(kBegin);
  if (begin == std::string_view::npos) return fail(QOR_WRONG_PEM_CERT_FORMAT);
  // Dropping the start first keeps an END line that stands ahead of BEGIN from being taken for the
  // closing one.
  text.remove_prefix(begin + kBegin.size());
  const size_t end = text.find(kEnd);
  if (end == std::string_view::npos) return fail(QOR_WRONG_PEM_CERT_FORMAT);

  auto der = from_base64(text.substr(0, end));
  if (!der || der->empty()) return fail(QOR_WRONG_PEM_CERT_FORMAT);
  return std::move(*der);
}

}  // namespace qor::x509
