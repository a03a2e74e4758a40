/*
 * Reads a DER certificate field by field into a tls_certificate. Five readers each fill their own
 * part and report a Status; together these decide whether the result is whole. The two that meet
 * an algorithm also note a refused one in the shared Parsed. The extensions come last, and their
 * readers' failures do not count against the whole.
 */
#include "apps/crypto/certificate.hpp"
#include "apps/crypto/extensions.hpp"
#include "apps/crypto/oids.hpp"
#include "tls/x509/algorithms.hpp"
#include "tls/x509/parser.hpp"

namespace qor::tls {
namespace {

using x509::Field;

// Where these are compared directly, it is with an element's whole encoding, tag and length
// included.
constexpr uint8_t kCommonName[] = QOR_OID_BYTES(QOR_X500, 4, 3);
constexpr uint8_t kLocality[] = QOR_OID_BYTES(QOR_X500, 4, 7);
constexpr uint8_t kState[] = QOR_OID_BYTES(QOR_X500, 4, 8);
constexpr uint8_t kOrganisation[] = QOR_OID_BYTES(QOR_X500, 4, 10);
constexpr uint8_t kKeyUsage[] = QOR_OID_BYTES(QOR_X500, 29, 15);
constexpr uint8_t kAlternativeNames[] = QOR_OID_BYTES(QOR_X500, 29, 17);
constexpr uint8_t kBasicConstraints[] = QOR_OID_BYTES(QOR_X500, 29, 19);
constexpr uint8_t kExtendedKeyUsage[] = QOR_OID_BYTES(QOR_X500, 29, 37);
constexpr uint8_t kServerAuth[] = QOR_OID_BYTES(0x2B, 6, 1, 5, 5, 7, 3, 1);
constexpr uint8_t kAuthorityAccess[] = QOR_OID_BYTES(0x2B, 6, 1, 5, 5, 7, 1, 1);
constexpr uint8_t kOcsp[] = QOR_OID_BYTES(0x2B, 6, 1, 5, 5, 7, 48, 1);

// Attribute types that are not in this table are passed over by read_name().
constexpr std::pair<ByteView, char * QOR_TLS_NAME::*> kAttributes[] = {
    {oid::countryName, &QOR_TLS_NAME::country}, {kState, &QOR_TLS_NAME::state},
    {kLocality, &QOR_TLS_NAME::locality},       {kOrganisation, &QOR_TLS_NAME::organisation},
    {kCommonName, &QOR_TLS_NAME::common_name},
};

// Context-specific tags of a GeneralName: 0x80 plus the number of the choice, 2 for a DNS name and
// 6 for a URI.
constexpr ber::Tag kDnsName = 0x82;
constexpr ber::Tag kUri = 0x86;
// Key usage bits count from the top of the byte, so bit 5, keyCertSign, is 0x80 >> 5 = 0x04.
constexpr uint8_t kKeyCertSign = 0x04;
// digitalSignature, keyEncipherment and keyAgreement: one of them serves each key exchange.
constexpr uint8_t kKeyExchangeUses = 0x80 | 0x20 | 0x08;
constexpr size_t kMinDnsNameSize = 3;

ber::Reader reader(ByteView bytes) { return {bytes, X509_WRONG_DATA}; }

// Takes the Result itself, so that a caller can pass on a field lookup without checking it first.
Result<ber::Reader> enter(const Result<ber::Element>& element) {
  QOR_TRY(contents, der::contents(element));
  return reader(contents);
}

bool is_string(ber::Tag tag) {
  // Universal tags of the string types, such as 12 for UTF8String, 19 for PrintableString and 22
  // for IA5String. The gap at 23 and 24 leaves out the two time types.
  return tag == 12 || (tag >= 19 && tag <= 22) || (tag >= 25 && tag <= 30);
}

// A name is a SEQUENCE of SETs, and one SET may hold several attributes, hence the two loops. A
// malformed attribute ends the reading with an error, but the fields set before it keep their
// values.
Status read_name(const Result<ber::Element>& element, QOR_TLS_NAME& name) {
  QOR_TRY(sets, enter(element));
  while (!sets.empty()) {
    QOR_TRY(attributes, sets.enter(ber::kSet));
    while (!attributes.empty()) {
      QOR_TRY(attribute, attributes.enter(ber::kSequence));
      QOR_TRY(type, attribute.expect(ber::kOid));
      QOR_TRY(value, attribute.next());
      for (const auto& [known, field] : kAttributes) {
        if (equal(type.whole, known) && is_string(value.tag)) assign_text(name.*field, value.value);
      }
    }
  }
  return {};
}

Status read_validity(const Result<ber::Element>& element, tls_certificate& into) {
  QOR_TRY(times, enter(element));
  // The order is that of the encoding: the start of the validity comes first.
  for (char** field : {&into.not_before, &into.not_after}) {
    QOR_TRY(time, times.next());
    if (time.tag == ber::kUtcTime || time.tag == ber::kGeneralizedTime) {
      assign_date(*field, time.value);
    }
  }
  return {};
}

// Takes the identifier that an AlgorithmIdentifier starts with.
Result<uint32_t> read_algorithm(ber::Reader& algorithm, Parsed& outcome) {
  // The reader belongs to the caller and afterwards stands at the parameters, where read_curve()
  // continues for an EC key.
  QOR_TRY(identifier, algorithm.expect(ber::kOid));
  if (is_refused_algorithm(identifier.value)) outcome.refused_algorithm = true;
  return algorithm_id(identifier.value);
}

Status read_public_key(const Result<ber::Element>& element, tls_certificate& into,
                       Parsed& outcome) {
  QOR_TRY(info, enter(element));
  // Only the public key info with its tag and length, not the certificate. The element can be used
  // here because enter() has already returned on an error.
  assign(into.der, element->whole);
  QOR_TRY(algorithm, info.enter(ber::kSequence));
  QOR_TRY(id, read_algorithm(algorithm, outcome));
  into.key_algorithm = id;
  QOR_TRY(bits, info.expect(ber::kBitString));
  // The first byte of a BIT STRING counts its unused bits. Without this check there would be
  // nothing for subspan(1) to skip.
  if (bits.value.empty()) return fail(X509_WRONG_DATA);
  const ByteView key = bits.value.subspan(1);

  if (id == QOR_TLS_EC) {
    read_curve(algorithm, into);
    assign(into.public_key, key);
  } else if (id == QOR_TLS_RSA) {
    // An RSA key is a SEQUENCE of its own inside the BIT STRING; an EC key is the bare point.
    QOR_TRY(numbers, reader(key).enter(ber::kSequence));
    QOR_TRY(modulus, numbers.expect(ber::kInteger));
    QOR_TRY(exponent, numbers.expect(ber::kInteger));
    // DER puts a 0 byte before a number whose top bit is set: a 2048-bit modulus comes as 257
    // bytes and is to be kept as 256.
    assign_unsigned(into.public_key, modulus.value);
    assign(into.exponent, exponent.value);
  }
  return {};
}

Status read_signature(const x509::Certificate& source, tls_certificate& into, Parsed& outcome) {
  QOR_TRY(algorithm, enter(source.field(Field::TbsAlgorithm)));
  QOR_TRY(id, read_algorithm(algorithm, outcome));
  into.signature_algorithm = id;
  QOR_TRY(tbs, source.field(Field::Tbs));
  // The issuer signed the encoding with its tag and length, hence tbs.whole. The hash is taken now
  // because the signed bytes themselves are not kept. An algorithm without a known hash leaves
  // tbs_hash as it was and is no error here.
  if (const auto hash = hash_of_algorithm(id)) {
    assign(into.tbs_hash, crypto::hash(*hash, tbs.whole));
  }
  QOR_TRY(signature, source.signature());
  // As it came: a DER ECDSA signature never starts with a 0 byte, so one that does must fail.
  if (id == QOR_TLS_ECDSA_SHA256) {
    assign(into.signature, signature);
  } else {
    assign_unsigned(into.signature, signature);
  }
  return {};
}

// The SEQUENCE that is an extension's value.
Result<ber::Reader> enter_extension(ByteView extensions, ByteView identifier) {
  // The lookup's own error is passed on, so that callers can tell an absent extension from a
  // malformed one.
  QOR_TRY(extension, x509::find_extension(extensions, identifier));
  return reader(extension.value.value).enter(ber::kSequence);
}

Status read_alternative_names(ByteView extensions, tls_certificate& into) {
  QOR_TRY(names, enter_extension(extensions, kAlternativeNames));
  // Stops at the end or at the first element that cannot be read, and keeps the names found so
  // far. Other kinds of name, such as IP addresses, are passed over.
  while (const auto name = names.next()) {
    if (name->tag == kDnsName && name->value.size() >= kMinDnsNameSize) {
      add_alternative_name(into, name->value);
    }
  }
  return {};
}

Status read_ocsp(ByteView extensions, tls_certificate& into) {
  QOR_TRY(descriptions, enter_extension(extensions, kAuthorityAccess));
  while (auto description = descriptions.enter(ber::kSequence)) {
    // Other access methods, such as the one for the issuer's certificate, are skipped here.
    if (!oid::expect(*description, kOcsp, X509_WRONG_DATA)) continue;
    if (const auto uri = description->optional(kUri)) assign_text(into.ocsp, uri->value);
  }
  return {};
}

// Whether the key usage (RFC 5280, 4.2.1.3) allows one of `uses`, which are bits of its first byte.
bool may_use_key(ByteView extensions, uint8_t uses) {
  const auto usage = x509::find_extension(extensions, kKeyUsage);
  // Without the extension a key is not restricted. If it is there but cannot be read, the answer
  // is no.
  if (!usage) return usage.error() == X509_EXTENSION_NOT_FOUND;
  const auto bits = reader(usage->value.value).optional(ber::kBitString);
  // The first byte counts unused bits and the second holds the flags. A value of 05 A0 allows a
  // key exchange, as A0 & A8 is not 0, but not signing certificates, as A0 & 04 is 0.
  return bits && bits->value.size() >= 2 && (bits->value[1] & uses) != 0;
}

// RFC 5280, 4.2.1.12: a certificate that names its purposes serves those alone. As common TLS
// clients do, this does not take anyExtendedKeyUsage for a server.
bool may_serve(ByteView extensions) {
  auto purposes = enter_extension(extensions, kExtendedKeyUsage);
  // As in may_use_key(), absent means unrestricted and malformed means no.
  if (!purposes) return purposes.error() == X509_EXTENSION_NOT_FOUND;
  while (const auto purpose = purposes->next()) {
    if (equal(purpose->whole, kServerAuth)) return true;
  }
  return false;
}

// RFC 5280, 4.2.1.9 and 4.2.1.3.
Status read_authority(ByteView extensions, tls_certificate& into) {
  QOR_TRY(constraints, enter_extension(extensions, kBasicConstraints));
  // A certificate that is no CA often has an empty SEQUENCE here. It ends at this line, before
  // is_ca or the path length is touched.
  QOR_TRY(flag, constraints.expect(ber::kBoolean));
  // Stands for no limit.
  into.max_path_length = UINT32_MAX;
  if (!constraints.empty()) {
    QOR_TRY(limit, der::contents(constraints.expect(ber::kInteger)));
    // One to four bytes and not negative, so the largest limit is 0x7FFFFFFF and cannot be
    // mistaken for UINT32_MAX.
    if (limit.empty() || limit.size() > 4 || limit.front() >= 0x80) return fail(X509_WRONG_DATA);
    into.max_path_length = big_endian(limit);
  }
  // Set last, so a bad path length leaves the certificate without CA rights. The flag alone is not
  // enough: a key usage, if present, must allow signing certificates.
  into.is_ca =
      flag.value.size() == 1 && flag.value[0] != 0 && may_use_key(extensions, kKeyCertSign);
  return {};
}

}  // namespace

Parsed parse_certificate(ByteView der, tls_certificate& into) {
  const x509::Certificate source{der, x509::Version1::Accepted};
  // The source counts versions from 1 and tls_certificate from 0, so version 3 becomes 2.
  if (const auto version = source.version()) into.version = static_cast<uint16_t>(*version - 1);
  if (const auto serial = source.field(Field::SerialNumber)) assign(into.serial, serial->value);

  Parsed outcome;
  // A braced list runs its initialisers in order and to the end, so one failure does not keep the
  // later parts from being filled. A chain of && would stop at the first.
  const Status parts[] = {read_signature(source, into, outcome),
                          read_name(source.field(Field::Issuer), into.issuer),
                          read_validity(source.field(Field::Validity), into),
                          read_name(source.field(Field::Subject), into.subject),
                          read_public_key(source.field(Field::PublicKeyInfo), into, outcome)};
  outcome.whole = std::ranges::all_of(parts, &Status::has_value);
  // The test of whole must come first: it guards the two dereferences behind it.
  into.self_issued = outcome.whole && equal(*source.issuer(), *source.subject());

  // These hold for a certificate without extensions. With extensions, both are decided anew below.
  into.for_servers = true;
  into.for_key_exchange = true;
  if (const auto extensions = source.field(Field::Extensions)) {
    for (const auto read : {read_alternative_names, read_ocsp, read_authority}) {
      static_cast<void>(read(extensions->whole, into));  // each of them may be absent
    }
    into.for_servers = may_serve(extensions->whole);
    into.for_key_exchange = may_use_key(extensions->whole, kKeyExchangeUses);
  }
  return outcome;
}

}  // namespace qor::tls
