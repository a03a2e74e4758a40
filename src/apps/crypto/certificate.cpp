/*
 * Walks a DER certificate once, in the constructor, and records where its fields lie; the
 * accessors then answer from that record without parsing again. walk() takes the three outer
 * elements and walk_tbs() the fields of the signed part, and a fault in either becomes the status
 * of the fields not found. The constructor itself reports nothing, so a fault shows only when a
 * field is asked for. verify_signed_by() joins the issuer's key with this certificate's signed
 * bytes, algorithm and signature, while load_certificate() gets the DER out of a file.
 */
#include "apps/crypto/certificate.hpp"

#include "apps/crypto/extensions.hpp"
#include "apps/crypto/pem.hpp"
#include "apps/crypto/signature_scheme.hpp"
#include "base/file.hpp"

namespace qor::x509 {
namespace {

constexpr size_t kMaxFileSize = 0x8000;

// The unique identifiers are primitive in DER, but some issuers wrap them.
void skip_unique_id(ber::Reader& tbs, uint8_t number) {
  // For number 1 the primitive tag is 0x81; the wrapped form is tried only when that one is
  // absent. Neither being there is no fault.
  constexpr ber::Tag kPrimitiveContext = 0x80;
  if (!tbs.optional(kPrimitiveContext | number)) tbs.optional(ber::context(number));
}

// The signature is the last field taken by walk(), so having it implies that the outer length fits
// and that the two elements before it were read. Faults inside the signed part do not count here.
Status check_outline(ByteView der) { return status_of(Certificate{der}.field(Field::Signature)); }

}  // namespace

Certificate::Certificate(ByteView der, Version1 version1) : der_(der) {
  fields_.end_with(walk(version1));
}

Status Certificate::walk(Version1 version1) {
  QOR_TRY(certificate, der::enter_only(der_, ber::kSequence, X509_WRONG_DATA, X509_WRONG_LENGTH));
  QOR_TRY(tbs, fields_.take(Field::Tbs, certificate, ber::kSequence));
  // A fault inside the signed part does not hide the signature.
  fields_.end_with(walk_tbs({tbs.value, X509_WRONG_DATA}, version1));
  // Continues behind the signed part, because taking Field::Tbs has moved `certificate` past it.
  return fields_.take(certificate, {{Field::SignatureAlgorithm, ber::kSequence},
                                    {Field::Signature, ber::kBitString}});
}

Status Certificate::walk_tbs(ber::Reader tbs, Version1 version1) {
  const auto version = fields_.take(Field::Version, tbs, ber::context(0));
  // An accepted version 1 certificate goes on with its serial number. Its version stays
  // unrecorded, so version() still fails for it.
  if (!version && version1 == Version1::Refused) return fail(version.error());
  QOR_CHECK(fields_.take(tbs, {{Field::SerialNumber, ber::kInteger},
                               {Field::TbsAlgorithm, ber::kSequence},
                               {Field::Issuer, ber::kSequence},
                               {Field::Validity, ber::kSequence},
                               {Field::Subject, ber::kSequence},
                               {Field::PublicKeyInfo, ber::kSequence}}));
  // These stand between the key and the extensions; left in place, they would make the take of the
  // extensions fail.
  skip_unique_id(tbs, 1);
  skip_unique_id(tbs, 2);
  // Without extensions this ends the walk with a fault, but the fields taken before stay usable.
  return status_of(fields_.take(Field::Extensions, tbs, kExtensionsTag));
}

Result<uint8_t> Certificate::version() const {
  QOR_TRY(wrapper, field(Field::Version));
  QOR_TRY(integer, ber::Reader{wrapper.value, X509_WRONG_DATA}.expect(ber::kInteger));
  const auto value = der::single_byte(integer);
  if (!value) return fail(X509_WRONG_DATA);
  // The encoding counts from zero: a stored 2 is version 3.
  return low_byte(*value + 1);
}

Result<ByteView> Certificate::subject_key_id() const {
  QOR_TRY(extensions, field(Field::Extensions));
  return find_subject_key_id(extensions.whole);
}

Result<ByteView> Certificate::authority_key_id() const {
  QOR_TRY(extensions, field(Field::Extensions));
  return find_authority_key_id(extensions.whole);
}

Result<KeyInfo> Certificate::key_info(Moduli moduli) const {
  QOR_TRY(info, field(Field::PublicKeyInfo));
  return parse_key_info(info.whole, moduli);
}

Result<crypto::PublicKey> Certificate::public_key() const {
  QOR_TRY(element, field(Field::PublicKeyInfo));
  QOR_TRY(info, parse_key_info(element.whole, Moduli::Verifiable));
  // Happens for an elliptic curve key whose parameters are neither an OID nor a SEQUENCE, since
  // parse_ec() then sets no type.
  if (info.type == KeyType::Unknown) return fail(X509_UNKNOWN_PUBLIC_KEY_TYPE);
  if (auto key = crypto::PublicKey::from_key_info(element.whole)) return key;
  return fail(info.type == KeyType::Rsa ? X509_WRONG_RSA_PUBLIC_KEY_FORMAT
                                        : X509_WRONG_ECC_PUBLIC_KEY_FORMAT);
}

Result<ByteView> Certificate::signature() const {
  QOR_TRY(bits, field(Field::Signature));
  if (bits.value.empty()) return fail(X509_WRONG_DATA);
  // A value of 257 bytes thus gives a signature of 256.
  return bits.value.subspan(1);  // past the count of unused bits
}

Status Certificate::verify_signed_by(const Certificate& issuer) const {
  // Comes first, so a fault in the issuer's key is reported ahead of one in this certificate.
  QOR_TRY(key, issuer.public_key());
  QOR_TRY(tbs, field(Field::Tbs));
  QOR_TRY(bits, field(Field::Signature));
  // A signature is whole bytes, so no bit of the last one may be unused.
  if (bits.value.empty() || bits.value.front() != 0) return fail(X509_WRONG_DATA);
  QOR_TRY(value, signature());
  QOR_TRY(algorithm, field(Field::SignatureAlgorithm));
  QOR_TRY(scheme, crypto::parse_signature_scheme(algorithm.whole));
  // The signature covers the signed part with its tag and length, hence `whole` and not `value`.
  return crypto::verify_message(key, scheme, tbs.whole, value,
                                {.wrong_key_type = X509_SIGNATURE_NOT_MATCH_CA_PUBLIC_KEY,
                                 .wrong_signature = X509_WRONG_SIGNATURE});
}

Result<Bytes> load_certificate(const std::string& path) {
  auto file = read_file(path, kMaxFileSize);
  if (code_of(file) == QOR_MAX_SIZE_EXCEEDED) return fail(X509_WRONG_LENGTH);
  if (!file) return fail(X509_CAN_NOT_OPEN_FILE);

  // DER first: a certificate may quote another one as PEM text.
  const Status as_der = check_outline(*file);
  if (as_der) return file;
  auto decoded = certificate_from_pem(as_text(*file));
  // Without a PEM certificate the file is judged as DER, and the caller gets the status of that
  // attempt.
  if (!decoded) return fail(as_der.error());
  QOR_CHECK(check_outline(*decoded));
  return decoded;
}

}  // namespace qor::x509
