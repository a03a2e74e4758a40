// EF.SOD: the CMS SignedData (RFC 5652) that holds the hashes of a travel document's data groups
// (ICAO 9303 part 10, 4.6.2).
#pragma once

#include "apps/crypto/certificate.hpp"
#include "apps/crypto/signature_scheme.hpp"

namespace qor::mrtd {

enum class SodField : uint8_t {
  DigestAlgorithms,
  EncapContentInfo,
  LdsObject,
  Certificates,
  SignerInfos,
  SignerVersion,
  SignerId,
  SignerDigestAlgorithm,
  SignedAttributes,
  SignatureAlgorithm,
  Signature,
  Count,
};

// A view of EF.SOD: the bytes must outlive it and all that it hands out. Only the first signer and
// the first certificate count.
//
// Everything fails with MRTD_WRONG_SOD_LENGTH unless the file fills its bytes exactly. A field that
// is missing or malformed, or comes after one that is, is MRTD_WRONG_SOD_DATA; a hash other than
// SHA-1 or a SHA-2 is MRTD_UNKNOWN_DIGEST_ALGORITHM.
//
// The group hashes can be trusted when all three links hold: signed_digest() is the digest of
// lds_object(), verify_signature() succeeds, and a trusted CSCA has signed signer_certificate().
class SecurityObject {
 public:
  explicit SecurityObject(ByteView sod);
  explicit SecurityObject(Bytes&&) = delete;

  ByteView bytes() const { return sod_; }
  // Without certificates, that field is MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT.
  Result<ber::Element> field(SodField field) const;

  Result<crypto::Hash> first_digest_algorithm() const;

  // The whole LDSSecurityObject element.
  Result<ByteView> lds_object() const { return der::whole(field(SodField::LdsObject)); }
  Result<crypto::Hash> group_hash_algorithm() const;
  // MRTD_DATA_GROUOP_INDEX_NOT_EXIST when the group is not listed.
  Result<ByteView> group_hash(uint8_t group) const;

  // All the certificates, one after the other.
  Result<ByteView> certificates() const { return der::contents(field(SodField::Certificates)); }
  Result<x509::Certificate> signer_certificate() const;

  Result<uint8_t> signer_version() const;
  // The algorithm and the value of the messageDigest attribute.
  Result<crypto::Hash> signed_digest_algorithm() const;
  Result<ByteView> signed_digest() const;

  Result<ByteView> signature() const { return der::contents(field(SodField::Signature)); }
  Result<crypto::SignatureScheme> signature_scheme() const;
  // The signature over the signed attributes, with the key of signer_certificate().
  Status verify_signature() const;

 private:
  Status walk();
  Status walk_content(ber::Reader content);
  Status walk_signer(ber::Reader signed_data);
  Result<ber::Reader> enter(SodField field) const;
  Result<ber::Reader> lds_after_version() const;

  ByteView sod_;
  der::Fields<SodField> fields_{MRTD_WRONG_SOD_DATA};
  bool lacks_certificates_ = false;
};

}  // namespace qor::mrtd
