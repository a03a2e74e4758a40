#include "apps/crypto/extensions.hpp"

#include "apps/crypto/der.hpp"
#include "apps/crypto/oids.hpp"

namespace qor::x509 {
namespace {

// `fields` stands after the extension's identifier.
Result<Extension> read_extension(ber::Reader fields) {
  bool critical = false;
  if (const auto flag = fields.optional(ber::kBoolean)) {
    if (flag->value.size() > 1 || !der::has_short_length(*flag)) return fail(X509_WRONG_DATA);
    critical = big_endian(flag->value) != 0;
  }
  QOR_TRY(value, fields.expect(ber::kOctetString));
  return Extension{value, critical};
}

}  // namespace

Result<Extension> find_extension(ByteView extensions, ByteView identifier) {
  QOR_TRY(wrapper, ber::Reader{extensions, X509_WRONG_DATA}.enter(kExtensionsTag));
  QOR_TRY(list, wrapper.enter(ber::kSequence));
  while (!list.empty()) {
    QOR_TRY(fields, list.enter(ber::kSequence));
    QOR_TRY(found, fields.expect(ber::kOid));
    if (equal(found.whole, identifier)) return read_extension(fields);
  }
  return fail(X509_EXTENSION_NOT_FOUND);
}

Result<ByteView> find_subject_key_id(ByteView extensions) {
  QOR_TRY(extension, find_extension(extensions, oid::x509ext_ski));
  const ByteView value = extension.value.value;
  ber::Reader reader{value, X509_WRONG_DATA};
  const auto id = reader.expect(ber::kOctetString);
  // Some issuers store the SHA-1 digest bare, without its own OCTET STRING. An identifier may have
  // any length, and one of 18 bytes fills 20 with its tag and length, so that is read first.
  const bool whole = id && reader.empty();
  if (!whole && value.size() == crypto::digest_size(crypto::Hash::Sha1)) return value;
  return der::contents(id);
}

Result<ByteView> find_authority_key_id(ByteView extensions) {
  constexpr ber::Tag kKeyIdentifier = 0x80;
  QOR_TRY(extension, find_extension(extensions, oid::x509ext_aki));
  QOR_TRY(fields, ber::Reader{extension.value.value, X509_WRONG_DATA}.enter(ber::kSequence));
  return der::contents(fields.expect(kKeyIdentifier));
}

}  // namespace qor::x509
