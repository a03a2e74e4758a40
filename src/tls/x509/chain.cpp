#include "tls/x509/chain.hpp"

#include <ctime>

#include "base/byte_writer.hpp"
#include "base/text.hpp"
#include "crypto/signature.hpp"
#include "tls/x509/algorithms.hpp"
#include "tls/x509/host_name.hpp"

namespace qor::tls {
namespace {

// In the form of a certificate's dates, which sorts as a text.
std::string current_date() {
  const auto seconds = static_cast<std::time_t>(wall_clock_ms() / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return format("%04d%02d%02d%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// `issued` runs from the leaf up to the certificate that `issuer` has signed.
bool had_right(const tls_certificate& issuer, Chain issued) {
  // Version 1 has no way to say that it is an authority, so only its roots are.
  if (issuer.version == 0) return issuer.self_issued && is_signed_by(issuer, issuer);
  const auto authorities_below = std::ranges::count_if(
      issued.subspan(1), [](const tls_certificate* link) { return link && !link->self_issued; });
  return issuer.is_ca && static_cast<size_t>(authorities_below) <= issuer.max_path_length;
}

bool has_issued(const tls_certificate& issuer, Chain issued) {
  const tls_certificate& last = *issued.back();
  // A self-signed certificate that is itself trusted vouches for nobody else.
  const bool itself = equal(view(last.tbs_hash), view(issuer.tbs_hash));
  return last.signature_algorithm != QOR_TLS_RSA_MD5 && is_signed_by(last, issuer) &&
         !validity_problem(&issuer) && (itself || had_right(issuer, issued));
}

// The leaf must be meant for a TLS server, and so must every authority between it and a root. A
// root that is sent along is trusted for what it is trusted for.
bool serves_tls(Chain chain) {
  const tls_certificate& leaf = *chain.front();
  return leaf.for_servers && leaf.for_key_exchange &&
         std::ranges::all_of(chain.subspan(1), [](const tls_certificate* link) {
           return !link || link->self_issued || link->for_servers;
         });
}

// Whether a trusted root has issued the last of `issued`. Those with its issuer's name go first, as
// a bundle holds a hundred or more.
bool root_has_issued(const Certificates& roots, Chain issued) {
  const std::string_view issuer = view(issued.back()->issuer.common_name);
  for (const bool named : {true, false}) {
    for (const SharedCertificate& root : roots) {
      if ((view(root->subject.common_name) == issuer) == named && has_issued(*root, issued)) {
        return true;
      }
    }
  }
  return false;
}

// The certificates up to the first that a trusted root has issued, or all when there is none. The
// path ends there: what a server sends beyond that point is not needed, and may be a lapsed
// cross-certificate for the root.
Chain needed_part(const Certificates& roots, Chain chain) {
  for (size_t i = 0; i < chain.size() && chain[i]; ++i) {
    if (root_has_issued(roots, chain.first(i + 1))) return chain.first(i + 1);
  }
  return chain;
}

std::optional<Alert> chain_problem(const Context& context, Chain sent) {
  const Chain chain = needed_part(context.roots, sent);
  for (const tls_certificate* certificate : chain) {
    if (const auto problem = validity_problem(certificate)) return problem;
  }
  if (!serves_tls(chain)) return Alert::UnsupportedCertificate;
  const std::string& host = context.server_name;
  if (!is_linked(chain) || (!host.empty() && !is_for_host(*chain.front(), host)) ||
      !reaches_root(context.roots, chain)) {
    return Alert::BadCertificate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Alert> validity_problem(const tls_certificate* certificate) {
  if (!certificate || !certificate->not_before || !certificate->not_after) {
    return Alert::CertificateUnknown;
  }
  const std::string today = current_date();
  if (today < certificate->not_before || today > certificate->not_after) {
    return Alert::CertificateExpired;
  }
  return std::nullopt;
}

bool is_signed_by(const tls_certificate& certificate, const tls_certificate& issuer) {
  const auto hash = hash_of_algorithm(certificate.signature_algorithm);
  const auto key = crypto::PublicKey::from_key_info(view(issuer.der));
  if (!hash || !key) return false;

  ByteView signature = view(certificate.signature);
  const ByteView digest = view(certificate.tbs_hash);
  if (certificate.signature_algorithm == QOR_TLS_ECDSA_SHA256) {
    return crypto::verify_ecdsa(*key, digest, signature).has_value();
  }
  // One RSA signature in 256 starts with a 0 byte of its own.
  while (!signature.empty() && signature.front() == 0) signature = signature.subspan(1);
  return signature.size() <= key->size() &&
         crypto::verify_pkcs1(*key, hash, digest,
                              ByteWriter{}.fill(key->size() - signature.size()).bytes(signature));
}

bool is_linked(Chain chain) {
  if (chain.empty() || validity_problem(chain.front())) return false;
  for (size_t i = 1; i < chain.size(); ++i) {
    if (!chain[i] || !has_issued(*chain[i], chain.first(i))) return false;
  }
  return true;
}

bool reaches_root(const Certificates& roots, Chain chain) {
  for (size_t i = 0; i < chain.size() && chain[i]; ++i) {
    if (root_has_issued(roots, chain.first(i + 1))) return true;
  }
  return false;
}

int default_verify(Context* context, tls_certificate** chain, int count) {
  if (!context || !chain || count <= 0) return wire(Alert::BadCertificate);
  const auto problem = chain_problem(*context, {chain, static_cast<size_t>(count)});
  return problem ? wire(*problem) : int{QOR_TLS_ACCEPT};
}

}  // namespace qor::tls
