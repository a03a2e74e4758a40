/*
 * Tries a key as bare RSA, bare EC and then wrapped. After the version comes an INTEGER, an OCTET
 * STRING or a SEQUENCE, which tells them apart. The RSA and EC readers take all required fields
 * before they write, so a failed try leaves nothing behind for the next.
 */
#include "base/ber.hpp"
#include "tls/x509/algorithms.hpp"
#include "tls/x509/parser.hpp"

namespace qor::tls {
namespace {

// All three forms are a SEQUENCE that starts with a version. This stands after it.
Result<ber::Reader> enter_key(ByteView der) {
  QOR_TRY(fields, ber::Reader{der, X509_WRONG_DATA}.enter(ber::kSequence));
  QOR_CHECK(fields.expect(ber::kInteger));
  return fields;
}

Status read_rsa(ByteView der, tls_certificate& into) {
  QOR_TRY(fields, enter_key(der));
  QOR_TRY(modulus, fields.expect(ber::kInteger));
  QOR_TRY(exponent, fields.expect(ber::kInteger));
  // The primes and the other numbers that follow are not read.
  QOR_TRY(private_exponent, fields.expect(ber::kInteger));
  into.key_algorithm = QOR_TLS_RSA;
  assign_unsigned(into.public_key, modulus.value);
  assign(into.exponent, exponent.value);
  assign(into.private_key, private_exponent.value);
  assign(into.der, der);
  return {};
}

Status read_ec(ByteView der, tls_certificate& into) {
  QOR_TRY(fields, enter_key(der));
  QOR_TRY(scalar, fields.expect(ber::kOctetString));
  into.key_algorithm = QOR_TLS_EC;
  assign(into.private_key, scalar.value);
  assign(into.der, der);
  // Both tagged fields are optional, and their absence is no error.
  if (auto parameters = fields.enter(ber::context(0))) read_curve(*parameters, into);
  if (auto wrapper = fields.enter(ber::context(1))) {
    const auto bits = wrapper->optional(ber::kBitString);
    if (bits && !bits->value.empty()) assign(into.public_key, bits->value.subspan(1));
  }
  return {};
}

Status read_wrapped(ByteView der, tls_certificate& into) {
  QOR_TRY(fields, enter_key(der));
  QOR_TRY(algorithm, fields.enter(ber::kSequence));
  QOR_TRY(identifier, algorithm.expect(ber::kOid));
  QOR_TRY(key, fields.expect(ber::kOctetString));
  // A wrapped key of any other algorithm is tried as RSA and fails by its shape if it is not.
  if (algorithm_id(identifier.value) != QOR_TLS_EC) return read_rsa(key.value, into);
  // Must come before read_ec(), since a wrapped key may name its curve only out here.
  read_curve(algorithm, into);
  return read_ec(key.value, into);
}

}  // namespace

bool parse_private_key(ByteView der, tls_certificate& into) {
  const bool read = read_rsa(der, into) || read_ec(der, into) || read_wrapped(der, into);
  return read && into.private_key.length != 0;
}

}  // namespace qor::tls
