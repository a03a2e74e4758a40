// X.509 certificates (RFC 5280), read in place.
#pragma once

#include <string>

#include "apps/crypto/der.hpp"
#include "apps/crypto/key_info.hpp"
#include "crypto/public_key.hpp"

namespace qor::x509 {

enum class Field : uint8_t {
  Tbs,
  Version,
  SerialNumber,
  TbsAlgorithm,
  Issuer,
  Validity,
  Subject,
  PublicKeyInfo,
  Extensions,
  SignatureAlgorithm,
  Signature,
  Count,
};

// A version 1 certificate has no version field, and so counts as malformed unless it is accepted.
enum class Version1 : bool { Refused, Accepted };

// A view of one DER certificate: the bytes must outlive it and all that it hands out.
//
// Everything fails with X509_WRONG_LENGTH unless the certificate fills its bytes exactly. A field
// that is missing or malformed, or comes after one that is, is X509_WRONG_DATA.
class Certificate {
 public:
  explicit Certificate(ByteView der, Version1 version1 = Version1::Refused);
  explicit Certificate(Bytes&&, Version1 = {}) = delete;

  ByteView bytes() const { return der_; }
  Result<ber::Element> field(Field field) const { return fields_[field]; }

  // 3 for X.509 v3.
  Result<uint8_t> version() const;

  // Whole elements, with their tag and length.
  Result<ByteView> serial_number() const { return der::whole(field(Field::SerialNumber)); }
  Result<ByteView> issuer() const { return der::whole(field(Field::Issuer)); }
  Result<ByteView> subject() const { return der::whole(field(Field::Subject)); }

  // X509_EXTENSION_NOT_FOUND when there are extensions, but not this one.
  Result<ByteView> subject_key_id() const;
  Result<ByteView> authority_key_id() const;

  Result<KeyInfo> key_info(Moduli moduli) const;
  // An RSA key may have a modulus of any size that libcrypto verifies with.
  Result<crypto::PublicKey> public_key() const;

  Result<ByteView> signature() const;
  // Checks the signature and nothing else: no names, dates, key usage or revocation.
  Status verify_signed_by(const Certificate& issuer) const;

 private:
  Status walk(Version1 version1);
  Status walk_tbs(ber::Reader tbs, Version1 version1);

  ByteView der_;
  der::Fields<Field> fields_{X509_WRONG_DATA};
};

// The DER of the certificate in a PEM or DER file.
Result<Bytes> load_certificate(const std::string& path);

}  // namespace qor::x509
