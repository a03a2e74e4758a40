/*
 * Parses certificates and keys and stores the usable ones in a context. Blocks of another kind
 * drop out because they fail to parse, not because of their label. Our own certificates and the
 * roots pass the same filter.
 */
#include "tls/x509/loading.hpp"

#include "tls/x509/parser.hpp"
#include "tls/x509/pem.hpp"

namespace qor::tls {
namespace {

constexpr uint16_t kVersion1 = 0;
constexpr uint16_t kVersion3 = 2;

// Null for whatever else it is. That matters: a key in the same file must not go to the server.
OwnedCertificate usable_certificate(Context* context, ByteView der) {
  OwnedCertificate certificate = new_certificate();
  if (!read_certificate(context, der, *certificate)) return nullptr;
  if (certificate->version != kVersion1 && certificate->version != kVersion3) return nullptr;
  return certificate;
}

}  // namespace

bool read_certificate(Context* context, ByteView der, tls_certificate& into) {
  const Parsed parsed = parse_certificate(der, into);
  // Happens whether or not the rest could be read, so a certificate that is then dropped can still
  // break the context.
  if (context && parsed.refused_algorithm) context->broken = true;
  return parsed.whole;
}

size_t load_certificates(Context& context, bool pem, ByteView bytes) {
  for (const Bytes& der : pem ? pem_blocks(bytes) : std::vector<Bytes>{to_bytes(bytes)}) {
    if (OwnedCertificate certificate = usable_certificate(&context, der)) {
      // The parser leaves only the public key info in der. Here the whole certificate replaces it.
      assign(certificate->der, der);
      context.identity.certificates.push_back(std::move(certificate));
    }
  }
  // Includes the certificates of earlier calls.
  return context.identity.certificates.size();
}

bool load_private_key(Context& context, ByteView pem) {
  for (const Bytes& der : pem_blocks(pem)) {
    OwnedCertificate key = new_certificate();
    if (!parse_private_key(der, *key)) continue;
    ClientIdentity& identity = context.identity;
    // One slot for each kind: a later EC key replaces the earlier one and leaves an RSA key in
    // place.
    SharedCertificate& slot = key->key_algorithm == QOR_TLS_EC ? identity.ec_key : identity.rsa_key;
    slot = std::move(key);
    return true;
  }
  return false;
}

Certificates read_roots(ByteView pem) {
  Certificates roots;
  for (const Bytes& der : pem_blocks(pem)) {
    // There is no context here, so a refused algorithm in a root breaks nothing.
    if (OwnedCertificate root = usable_certificate(nullptr, der)) roots.push_back(std::move(root));
  }
  return roots;
}

size_t load_roots(Context& context, ByteView pem) {
  const Certificates more = read_roots(pem);
  context.roots.insert(context.roots.end(), more.begin(), more.end());
  return context.roots.size();
}

}  // namespace qor::tls
