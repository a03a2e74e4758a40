/*
 * Keeps the client certificate, its key, the PIN and the trusted roots for the whole process, and
 * loads them into a context on request. The certificate has to be set first, because its type
 * decides whether a key (PEM) or a PIN (GIDS) is accepted after it. Taking a new certificate drops
 * the key held before.
 */
#include "tls/credentials.hpp"

#include <utility>

#include "tls/gids.hpp"
#include "tls/x509/loading.hpp"

int32_t globalCertificateType = QOR_TLS_CERTIFICATE_NONE;
uint8_t* globalClientCertificate = nullptr;
uint64_t globalClientCertificateLen = 0;
uint8_t* globalClientPrivateKey = nullptr;
uint32_t globalClientPrivateKeyLen = 0;
uint8_t* globalPIN = nullptr;
uint32_t globalPINLen = 0;
// Written by every attempt to sign on the card, successful or not. Signing with a key of the
// context leaves it as it was.
int32_t tls_qor_status = 0;

namespace qor::tls {
namespace {

// Parsed once, and shared by the contexts. Never destroyed: a host's own destructor may still make
// a request.
Certificates& trusted_roots() {
  static Certificates& roots = *new Certificates;
  return roots;
}

ByteView held(const uint8_t* data, size_t length) { return {data, data ? length : 0}; }

void hold_certificate(ByteView certificate) {
  assign(globalClientCertificate, globalClientCertificateLen, certificate);
  assign(globalClientPrivateKey, globalClientPrivateKeyLen, {});
}

}  // namespace

Status set_client_certificate(int32_t type, ByteView data, size_t size) {
  if (type == QOR_TLS_CERTIFICATE_PEM) {
    // A null pointer arrives as an empty view, so a given size of 500 differs from 0 and is
    // refused.
    if (data.size() != size) return fail(QOR_PARAMETERS_ERROR);
    hold_certificate(data);
    globalCertificateType = type;
    return {};
  }
  if (type != QOR_TLS_CERTIFICATE_GIDS) return fail(TLS_ERR_UNSUPPORTED_CERTIFICATE_TYPE);
  // The old certificate goes and the type changes before the card is read. After a failed read the
  // type is therefore GIDS with no certificate held.
  hold_certificate({});
  globalCertificateType = type;
  QOR_TRY(certificate, gids::read_certificate(Reader::default_reader()));
  hold_certificate(certificate);
  return {};
}

Status set_client_key(ByteView pem) {
  if (globalCertificateType != QOR_TLS_CERTIFICATE_PEM) {
    return fail(TLS_ERR_PRIVATE_KEY_CONTEXT_WRONG);
  }
  assign(globalClientPrivateKey, globalClientPrivateKeyLen, pem);
  return {};
}

Status set_trusted_roots(ByteView pem) {
  Certificates roots = read_roots(pem);
  // Empty input clears the roots. Input that yields no certificate is refused, and the former
  // roots stay.
  if (roots.empty() && !pem.empty()) return fail(QOR_PARAMETERS_ERROR);
  trusted_roots() = std::move(roots);
  return {};
}

Status set_pin(ByteView pin) {
  if (globalCertificateType != QOR_TLS_CERTIFICATE_GIDS) {
    return fail(TLS_ERR_SET_PIN_FOR_GIDS_CERT_ONLY);
  }
  assign(globalPIN, globalPINLen, pin);
  return {};
}

ByteView held_pin() { return held(globalPIN, globalPINLen); }

void load_credentials(Context& context) {
  context.roots = trusted_roots();
  const bool pem = globalCertificateType == QOR_TLS_CERTIFICATE_PEM;
  load_certificates(context, pem, held(globalClientCertificate, globalClientCertificateLen));
  if (pem) load_private_key(context, held(globalClientPrivateKey, globalClientPrivateKeyLen));
}

}  // namespace qor::tls
