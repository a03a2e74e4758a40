/*
 * Locates the fields of an EF.SOD in one pass, made by the constructor, and decodes them on
 * request. walk() goes through the SignedData in file order and records elements in fields_;
 * walk_content() and walk_signer() share that record but take their readers by value, so they
 * never move the caller's position. The accessors start from fields_ and hand out views into the
 * file or values decoded from it. verify_signature() joins the first certificate's key, the
 * scheme, the signed attributes and the signature value.
 */
#include "apps/mrtd/security_object.hpp"

#include <qor/crypto.h>

#include "apps/crypto/oids.hpp"

namespace qor::mrtd {
namespace {

constexpr QOR_STATUS kWrongData = MRTD_WRONG_SOD_DATA;
constexpr QOR_STATUS kNotListed = MRTD_DATA_GROUOP_INDEX_NOT_EXIST;
constexpr ber::Tag kSodTag = 0x77;
constexpr ber::Tag kCertificatesTag = ber::context(0);
constexpr uint8_t kSignedDataVersion = 3;

// A reader that stands after the version of the SignedData.
Result<ber::Reader> enter_signed_data(ByteView sod) {
  QOR_TRY(file, der::enter_only(sod, kSodTag, kWrongData, MRTD_WRONG_SOD_LENGTH));
  QOR_TRY(content_info, file.enter(ber::kSequence));
  QOR_CHECK(oid::expect(content_info, oid::pkcs7_signed_data, kWrongData));
  QOR_TRY(content, content_info.enter(ber::context(0)));
  QOR_TRY(signed_data, content.enter(ber::kSequence));
  QOR_TRY(version, signed_data.expect(ber::kInteger));
  if (der::single_byte(version) != kSignedDataVersion) return fail(kWrongData);
  return signed_data;
}

bool is_small_integer(const ber::Element& integer) {
  return der::has_short_length(integer) || integer.value.size() == 1;
}

}  // namespace

SecurityObject::SecurityObject(ByteView sod) : sod_(sod) { fields_.end_with(walk()); }

Status SecurityObject::walk() {
  QOR_TRY(signed_data, enter_signed_data(sod_));
  QOR_CHECK(fields_.take(SodField::DigestAlgorithms, signed_data, ber::kSet));
  QOR_TRY(content, fields_.take(SodField::EncapContentInfo, signed_data, ber::kSequence));
  // A fault inside the content does not hide the signer.
  fields_.end_with(walk_content({content.value, kWrongData}));

  // Peeks through a copy, so signed_data still stands before this element when it is taken. [0]
  // holds the certificates, a SET is already the signer infos, and one element with another tag is
  // stepped over. If the walk fails before this point, lacks_certificates_ stays false and field()
  // reports what fields_ holds instead of missing certificates.
  QOR_TRY(following, ber::Reader{signed_data}.next());
  lacks_certificates_ = following.tag != kCertificatesTag;
  if (!lacks_certificates_) {
    QOR_CHECK(fields_.take(SodField::Certificates, signed_data, kCertificatesTag));
  } else if (following.tag != ber::kSet) {
    QOR_CHECK(signed_data.next());  // revocation lists
  }
  return walk_signer(signed_data);
}

Status SecurityObject::walk_content(ber::Reader content) {
  QOR_CHECK(oid::expect(content, oid::icao_mrtd_security_object, kWrongData));
  QOR_TRY(wrapper, content.enter(ber::context(0)));
  QOR_TRY(octets, wrapper.enter(ber::kOctetString));
  return status_of(fields_.take(SodField::LdsObject, octets, ber::kSequence));
}

Status SecurityObject::walk_signer(ber::Reader signed_data) {
  QOR_TRY(signers, fields_.take(SodField::SignerInfos, signed_data, ber::kSet));
  QOR_TRY(signer, ber::Reader{signers.value, kWrongData}.enter(ber::kSequence));
  // The order is that of the elements in a CMS SignerInfo and must be kept.
  return fields_.take(signer, {{SodField::SignerVersion, ber::kInteger},
                               {SodField::SignerId, ber::kSequence},
                               {SodField::SignerDigestAlgorithm, ber::kSequence},
                               {SodField::SignedAttributes, ber::context(0)},
                               {SodField::SignatureAlgorithm, ber::kSequence},
                               {SodField::Signature, ber::kOctetString}});
}

Result<ber::Element> SecurityObject::field(SodField field) const {
  // This is where absent certificates are told from malformed ones; enter() goes straight to
  // fields_. certificates(), and through it signer_certificate() and verify_signature(), pass the
  // warning on.
  if (field == SodField::Certificates && lacks_certificates_) {
    return fail(MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT);
  }
  return fields_[field];
}

Result<ber::Reader> SecurityObject::enter(SodField field) const {
  QOR_TRY(element, fields_[field]);
  return ber::Reader{element.value, kWrongData};
}

// Reads the list that belongs to the SignedData as a whole. signature_scheme() depends on
// signed_digest_algorithm() instead, which reads the signer's own field.
Result<crypto::Hash> SecurityObject::first_digest_algorithm() const {
  QOR_TRY(algorithms, enter(SodField::DigestAlgorithms));
  return oid::read_hash_algorithm(algorithms, MRTD_UNKNOWN_DIGEST_ALGORITHM);
}

Result<ber::Reader> SecurityObject::lds_after_version() const {
  QOR_TRY(lds, enter(SodField::LdsObject));
  QOR_TRY(version, lds.expect(ber::kInteger));
  if (!is_small_integer(version)) return fail(kWrongData);
  return lds;
}

Result<crypto::Hash> SecurityObject::group_hash_algorithm() const {
  QOR_TRY(lds, lds_after_version());
  return oid::read_hash_algorithm(lds, MRTD_UNKNOWN_DIGEST_ALGORITHM);
}

Result<ByteView> SecurityObject::group_hash(uint8_t group) const {
  QOR_TRY(lds, lds_after_version());
  QOR_CHECK(lds.expect(ber::kSequence));  // the hash algorithm
  QOR_TRY(list, lds.expect(ber::kSequence));
  // This reader and those entered from it carry kNotListed, so a malformed entry ends the search
  // with the same status as an absent group. Once the number matches, the hash is read with
  // kWrongData instead. With entries 1, 2 and 14 and group 2, the second entry's octet string is
  // returned; for a repeated number the first entry wins.
  for (ber::Reader entries{list.value, kNotListed}; !entries.empty();) {
    QOR_TRY(entry, entries.enter(ber::kSequence));
    QOR_TRY(number, entry.expect(ber::kInteger));
    if (!is_small_integer(number)) break;
    if (!number.value.empty() && number.value.front() == group) {
      return der::contents(ber::Reader{entry.rest(), kWrongData}.expect(ber::kOctetString));
    }
  }
  return fail(kNotListed);
}

Result<x509::Certificate> SecurityObject::signer_certificate() const {
  QOR_TRY(all, certificates());
  QOR_TRY(first, ber::Reader{all, X509_WRONG_DATA}.expect(ber::kSequence));
  return x509::Certificate{first.whole};
}

Result<uint8_t> SecurityObject::signer_version() const {
  QOR_TRY(version, field(SodField::SignerVersion));
  if (version.value.size() != 1) return fail(kWrongData);
  return version.value.front();
}

Result<crypto::Hash> SecurityObject::signed_digest_algorithm() const {
  QOR_TRY(algorithm, field(SodField::SignerDigestAlgorithm));
  // read_hash_algorithm() starts at the algorithm's SEQUENCE itself, hence the whole element and
  // not its value.
  ber::Reader reader{algorithm.whole, kWrongData};
  return oid::read_hash_algorithm(reader, MRTD_UNKNOWN_DIGEST_ALGORITHM);
}

Result<ByteView> SecurityObject::signed_digest() const {
  QOR_TRY(attributes, enter(SodField::SignedAttributes));
  while (!attributes.empty()) {
    QOR_TRY(attribute, attributes.enter(ber::kSequence));
    QOR_TRY(type, attribute.expect(ber::kOid));
    // The comparison takes in the tag and length of the OID, so the constant must be a complete
    // encoding. The first messageDigest attribute decides; without one the loop runs out and the
    // result is kWrongData.
    if (equal(type.whole, oid::pkcs9_message_digest)) {
      QOR_TRY(values, attribute.enter(ber::kSet));
      return der::contents(values.expect(ber::kOctetString));
    }
  }
  return fail(kWrongData);
}

Result<crypto::SignatureScheme> SecurityObject::signature_scheme() const {
  QOR_TRY(algorithm, field(SodField::SignatureAlgorithm));
  QOR_TRY(identifier, ber::Reader{algorithm.value, PKCS7_WRONG_DATA}.expect(ber::kOid));
  // RFC 3370, 3.2: rsaEncryption is PKCS #1 v1.5 with the signer's digest algorithm. Some issuers
  // name ecPublicKey the same way, for ECDSA with that digest algorithm.
  const bool rsa = equal(identifier.whole, oid::pub_key_rsa);
  if (!rsa && !equal(identifier.whole, oid::pub_key_ecdsa)) {
    return crypto::parse_signature_scheme(algorithm.whole);
  }
  const auto hash = signed_digest_algorithm();
  // An unknown digest algorithm becomes an unsupported scheme here; other failures keep their
  // status.
  if (code_of(hash) == MRTD_UNKNOWN_DIGEST_ALGORITHM) {
    return fail(PKCS7_UNSUPPORTED_SIGNATURE_SCHEME);
  }
  QOR_CHECK(hash);
  // The scheme numbers must run parallel to those of crypto::Hash: a hash numbered 2 gives
  // QOR_SCHEME_RSA_SHA1 + 2.
  const auto offset = static_cast<uint32_t>(*hash);
  if (rsa)
    return crypto::SignatureScheme{QOR_SCHEME_RSA_SHA1 + offset, crypto::SchemeKind::Pkcs1, {}};
  // The ECDSA schemes end with SHA-224.
  if (*hash > crypto::Hash::Sha224) return fail(PKCS7_UNSUPPORTED_SIGNATURE_SCHEME);
  return crypto::SignatureScheme{QOR_SCHEME_ECDSA_SHA1 + offset, crypto::SchemeKind::Ecdsa, {}};
}

Status SecurityObject::verify_signature() const {
  QOR_TRY(signer, signer_certificate());
  QOR_TRY(key, signer.public_key());
  QOR_TRY(value, signature());
  QOR_TRY(scheme, signature_scheme());
  QOR_TRY(attributes, field(SodField::SignedAttributes));

  // What is signed has the tag of a SET in place of [0] (RFC 5652, 5.4).
  Bytes message = to_bytes(attributes.whole);
  // 0xA0 becomes 0x31 in a copy, as sod_ is only a view. A parsed element has at least a tag and a
  // length byte, so front() exists.
  message.front() = ber::kSet;
  return crypto::verify_message(key, scheme, message, value,
                                {.wrong_key_type = PKCS7_SIG_SCH_NOT_MATCH_CERT_KEY_TYPE,
                                 .wrong_signature = PKCS7_WRONG_SIGNATURE});
}

}  // namespace qor::mrtd
