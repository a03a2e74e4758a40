/*
 * Adapts the certificate readers to C outputs. Inputs without a size go through element_at(),
 * which takes the extent from the element's header and gives an empty view for null or a wrong
 * tag, so that the parser behind it fails. Numeric outputs mostly get their neutral value before
 * the first return, and a ViewOutput has already cleared its pointer and size when it was built.
 */
#include "apps/crypto/certificate_api.hpp"

#include <qor/crypto.h>

#include "apps/crypto/extensions.hpp"
#include "apps/crypto/signature_scheme.hpp"

namespace qor::x509 {

Status get_key_info(const uint8_t* certificate, der::ViewOutput key, uint32_t& bits, uint32_t& type,
                    uint32_t& curve, const uint8_t*& parameters) {
  const auto parsed =
      Certificate{der::element_at(certificate, ber::kSequence)}.key_info(Moduli::Listed);
  // On failure the defaults of KeyInfo are written out, which is why the status is checked only
  // after the assignments.
  const KeyInfo info = parsed.value_or(KeyInfo{});
  bits = info.bits;
  type = static_cast<uint32_t>(info.type);
  curve = info.curve ? static_cast<uint32_t>(*info.curve) : QOR_CURVE_NONE;
  parameters = info.parameters.data();
  QOR_CHECK(parsed);
  return key.set(info.key);
}

Status get_extension(ByteView extensions, const uint8_t* identifier, der::ViewOutput value,
                     uint32_t& critical) {
  critical = 0;
  // Tested apart, because element_at() would turn null into an empty identifier that matches no
  // extension.
  if (!identifier) return fail(QOR_PARAMETERS_ERROR);
  QOR_TRY(extension, find_extension(extensions, der::element_at(identifier, ber::kOid)));
  critical = extension.critical ? 1 : 0;
  return value.set(extension.value.whole);
}

Status get_signature_scheme(const uint8_t* algorithm, uint32_t& number, int32_t& kind,
                            der::ViewOutput pss_parameters) {
  number = QOR_SCHEME_NONE;
  QOR_TRY(scheme, crypto::parse_signature_scheme(der::element_at(algorithm, ber::kSequence)));
  // `kind`, unlike `number`, is left untouched when parsing fails.
  number = scheme.number;
  kind = static_cast<int32_t>(scheme.kind);
  return pss_parameters.set(scheme.pss_parameters);
}

Status get_pss_parameters(ByteView der, uint32_t& hash, int32_t& mask_hash, uint32_t& salt_size) {
  hash = QOR_HASH_NONE;
  mask_hash = QOR_HASH_NONE;
  salt_size = 0;
  QOR_TRY(parameters, crypto::parse_pss_parameters(der, crypto::Omitted::Refused));
  hash = static_cast<uint32_t>(parameters.hash);
  mask_hash = static_cast<int32_t>(parameters.mask_hash);
  salt_size = parameters.salt_size;
  return {};
}

}  // namespace qor::x509
