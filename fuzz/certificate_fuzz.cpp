// The input is a certificate, in DER or PEM, that is its own issuer.
#include <qor/handle.h>
#include <qor/x509.h>

#include "views.hpp"

namespace qor::fuzz {
namespace {

void read_key(Input certificate) {
  const uint8_t* key = nullptr;
  const uint8_t* parameters = nullptr;
  uint32_t size = 0, bits = 0, type = 0, curve = 0, exponent = 0;
  X509ParsePubKey(certificate.data(), &key, &size, &bits, &type, &curve, &parameters);
  require_inside(certificate, {key, size});
  if (type == QOR_PUBLIC_KEY_RSA) X509GetRSAPubKeyExponent(parameters, &exponent);
}

void read_certificate(Input certificate) {
  for (const auto get :
       {X509GetSerialNumberByteArr, X509GetIssuerSeq, X509GetValidityPeriodSeq, X509GetSubjectSeq,
        X509GetSignatureAlgorithm, X509GetSignature, X509GetSKIFromCert, X509GetAKIFromCert}) {
    checked_part(certificate, get);
  }
  // X509ParsePubKey() takes the outer length on trust, and X509GetTbs() has checked it.
  if (!checked_part(certificate, X509GetTbs).empty()) read_key(certificate);

  const auto size = static_cast<uint32_t>(certificate.size());
  uint8_t version = 0;
  X509GetVersion(certificate.data(), size, &version);
  X509VerifyDerCertSignature(certificate.data(), size, certificate.data(), size);
}

}  // namespace
}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qor::fuzz::read_certificate({data, size});

  uint8_t* der = nullptr;
  uint32_t der_size = 0;
  pemCertToDer(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size), &der, &der_size);
  qor::fuzz::read_certificate({der, der_size});
  VXFree(der);
  return 0;
}
