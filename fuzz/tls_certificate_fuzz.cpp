// The input as a certificate, as a private key, and as PEM text with either.
#include <vector>

#include <qor/lowlevel/tls_certificates.h>
#include <qor/lowlevel/tls_context.h>

// Loads the same bytes into one context in three roles, then parses them as a certificate in two
// modes. Results are dropped, so only a crash counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int length = static_cast<int>(size);
  tls_context* context = tls_create_context(0x0303);
  tls_load_root_certificates(context, data, length);
  tls_load_certificates(context, 1, data, length);
  tls_load_private_key(context, data, length);

  std::vector<char> description(2048);
  for (const int mode : {0, -1}) {
    tls_certificate* certificate = asn1_parse(context, data, length, mode);
    tls_certificate_to_string(certificate, description.data(),
                              static_cast<int>(description.size()));
    tls_certificate_valid_subject(certificate, "a.door.example");
    // As its own issuer, the certificate can be put to the signature check without a second input.
    tls_certificate_verify_signature(certificate, certificate);
    // Both entries are one object, so it is destroyed once, after the chain's last use.
    tls_certificate* chain[] = {certificate, certificate};
    tls_default_verify(context, chain, 2);
    tls_destroy_certificate(certificate);
  }
  tls_destroy_context(context);
  return 0;
}
