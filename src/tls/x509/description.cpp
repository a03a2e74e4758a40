/*
 * Writes a tls_certificate as one of three texts: a full certificate, a private key, or a fixed
 * line when neither is there. For a certificate, three writers append to the same ByteWriter in a
 * fixed order. None of them ends its last line; the next one opens with the newline, so a new
 * section must begin with "\n" too.
 */
#include "tls/x509/description.hpp"

#include "base/byte_writer.hpp"
#include "base/hex.hpp"
#include "base/names.hpp"
#include "base/text.hpp"
#include "tls/x509/algorithms.hpp"

namespace qor::tls {
namespace {

// The names start with a space because they are printed right behind the algorithm's name. Curve 0
// has an empty entry, so a key without a curve adds nothing instead of "unknown(0)".
constexpr Name kCurveNames[] = {
    {0, ""},
    {18, " prime192v1"},
    {19, " prime192v2"},
    {20, " prime192v3"},
    {21, " EC_secp224r1__"},
    {22, " prime239v2"},
    {23, " EC_secp256r1__"},
    {24, " EC_secp384r1__"},
    {25, " EC_secp521r1__"},
};

// A field that was never read may be null, and "%s" must not be given a null pointer.
const char* shown(const char* text) { return text ? text : ""; }

// A byte at a time, so that no copy of a key is left in a string.
void write_hex(ByteWriter& text, const QOR_TLS_BYTES& field) {
  for (const uint8_t& byte : view(field)) text.text(to_hex({&byte, 1}, LetterCase::Lower));
}

void write_names(ByteWriter& text, const tls_certificate& c) {
  // The stored version counts from 0, so 2 prints as "X.509v3". The format stops after "Serial
  // number: " and write_hex() completes that line.
  text.text(
      format("X.509v%i certificate\n  Issued by: [%s]%s (%s)\n  Issued to: [%s]%s (%s, %s)\n"
             "  Subject: %s\n  Validity: %s - %s\n  OCSP: %s\n  Serial number: ",
             c.version + 1, shown(c.issuer.country), shown(c.issuer.organisation),
             shown(c.issuer.common_name), shown(c.subject.country), shown(c.subject.organisation),
             shown(c.subject.state), shown(c.subject.locality), shown(c.subject.common_name),
             shown(c.not_before), shown(c.not_after), shown(c.ocsp)));
  write_hex(text, c.serial);
  // The first name gets the heading and later ones get ", ". Without names the heading is not
  // written at all.
  std::string_view before = "\n  Alternative subjects: ";
  for (const char* name : alternative_names(c)) text.text(std::exchange(before, ", ")).text(name);
}

void write_key(ByteWriter& text, const tls_certificate& c) {
  const Algorithm* algorithm = find_algorithm(c.key_algorithm);
  const char* curve = find_name(kCurveNames, c.curve, nullptr);
  // Counts the stored bytes: a 256-byte RSA modulus shows as 2048 bits, a 65-byte uncompressed EC
  // point as 520.
  text.text(format("\n  Key (%i bits, ", 8 * c.public_key.length))
      .text(algorithm ? algorithm->name : format("not supported (%i)", c.key_algorithm))
      .text(curve ? curve : format(" unknown(%i)", c.curve))
      .text("):\n");
  write_hex(text, c.public_key);
}

void write_signature(ByteWriter& text, const tls_certificate& c) {
  const Algorithm* algorithm = find_algorithm(c.signature_algorithm);
  text.text(format("\n  Signature (%i bits, %s):\n", 8 * c.signature.length,
                   algorithm ? algorithm->name : "not supported"));
  write_hex(text, c.signature);
}

}  // namespace

Bytes describe(const tls_certificate& certificate) {
  ByteWriter text;
  // A version 1 certificate is stored as 0, so its serial number has to tell it apart.
  // parse_private_key() sets neither field, which sends a key to the next branch.
  if (certificate.version != 0 || certificate.serial.length != 0) {
    write_names(text, certificate);
    write_key(text, certificate);
    write_signature(text, certificate);
  } else if (certificate.private_key.length != 0) {
    write_hex(text.text("X.509 private key\n  Private Key: "), certificate.private_key);
  } else {
    text.text("Empty ASN1 file");
  }
  return text.take();
}

}  // namespace qor::tls
