/*
 * Checks a document's chain of trust from its data groups up to the CSCA certificate and writes
 * the findings to a report. check_document() reads the files and then takes the groups, the
 * digest, the signer's key and scheme, the signature and the certificate chain in that order.
 * Mismatches in the first links are held back as values while the later links are examined, and
 * are turned into one status near the end. The flags go into a Verdict owned by validate(), so
 * those already set survive an early return.
 */
#include "apps/mrtd/validation.hpp"

#include "apps/crypto/names.hpp"
#include "apps/mrtd/csca_folder.hpp"
#include "apps/mrtd/group_check.hpp"

namespace qor::mrtd {
namespace {

using x509::Certificate;

// Each link is checked and reported even when an earlier one is broken. A step fails only when the
// next ones cannot be taken.

Result<bool> digest_matches(const SecurityObject& sod, Report& report) {
  QOR_TRY(algorithm,
          report.checked("Error while parsing SOD, status is:", sod.signed_digest_algorithm()));
  report.blank(Level::Result);
  report.line(Level::Result,
              "Digest algorithm for LDS Security Object and Signed Attributes used: ",
              crypto::hash_name(algorithm));
  report.blank(Level::Result);

  QOR_TRY(stored, report.checked(kSodError, sod.signed_digest()));
  QOR_TRY(object, report.checked(kSodError, sod.lds_object()));
  // Hashes the LDS object with its tag and length and compares the result with the messageDigest
  // attribute. A mismatch is returned as false, not as a failure, so that check_document() can go
  // on; failures are left for fields that cannot be read.
  const Bytes calculated = crypto::hash(algorithm, object);
  const bool matches = equal(stored, calculated);
  report.line(Level::Result, " LDS Security Object digest: ");
  report.hex(Level::Detail, kStored, stored);
  report.hex(Level::Detail, kCalculated, calculated);
  report.line(Level::Result,
              matches ? "DIGEST IS MATCHED" : "ERROR, DIGEST IS NOT MATCHING! DATA IS TAMPERED!");
  report.blank(Level::Result);
  return matches;
}

Status describe_key(const Certificate& signer, Report& report) {
  QOR_TRY(key, report.checked(kSodError, signer.key_info(x509::Moduli::Verifiable)));
  constexpr std::string_view kContains = "Document Signing (DS) certificate contains ";
  if (key.type == x509::KeyType::Rsa) {
    report.line(Level::Result, kContains, "RSA public key");
    report.line(Level::Result, "RSA public key size in bits is ", std::to_string(key.bits));
  } else if (key.curve) {
    // A known curve is tested before the key type, so an explicit-curve key whose curve is set is
    // reported by name and not by field size.
    report.line(Level::Result, kContains, "ECC public key");
    report.line(Level::Result, "Elliptic curve name: ", crypto::curve_name(*key.curve));
  } else if (key.type == x509::KeyType::ExplicitCurve) {
    report.line(Level::Result, kContains, "ECC public key with domain parameters");
    report.line(Level::Result, "ECC public key (field) bit-size is ", std::to_string(key.bits));
  } else {
    // Passed through checked() so that the report shows the status too. The failure ends
    // check_document() before the signature is verified.
    return report.checked("Error while parsing Document Signing (DS) certificate, status is: ",
                          Status{fail(X509_UNSUPPORTED_PUBLIC_KEY_TYPE)});
  }
  report.blank(Level::Result);
  return {};
}

Status describe_scheme(const SecurityObject& sod, Report& report) {
  // The value itself is not needed here; an unreadable signature just has to be reported before
  // the scheme is described.
  QOR_CHECK(report.checked(kSodError, sod.signature()));
  QOR_TRY(scheme, report.checked(kSodError, sod.signature_scheme()));
  report.line(Level::Result, "Signature scheme used for Signed Attributes signature verification: ",
              crypto::scheme_name(scheme.number));
  return {};
}

const char* signature_message(QOR_STATUS status) {
  switch (status) {
    case QOR_OK:
      return "Signed Attributes signature is OK.";
    case QOR_NO_MEMORY_ERROR:
      return "Memory allocation error during signature verification";
    case PKCS7_UNSUPPORTED_SIGNATURE_SCHEME:
      return "Error while parsing SOD, unknown signature scheme";
    case PKCS7_SIG_SCH_NOT_MATCH_CERT_KEY_TYPE:
      return "Error, signature scheme doesn't match with an Document Signing (DS) certificate key "
             "type";
    case PKCS7_WRONG_SIGNATURE:
      return "WRONG Signed Attributes signature. DATA IS TAMPERED!";
    default:
      // No fixed text: check_signature() then reports the status itself, as for a certificate that
      // cannot be parsed.
      return nullptr;
  }
}

Status check_signature(const SecurityObject& sod, Report& report) {
  const Status signature = sod.verify_signature();
  if (const char* const message = signature_message(code_of(signature))) {
    report.line(Level::Result, message);
  } else {
    report.status(Level::Result, kSodError, code_of(signature));
  }
  report.blank(Level::Result);
  return signature;
}

void describe_key_ids(const Certificate& certificate, const std::string& role, Report& report) {
  // An identifier that is absent or unreadable is left out of the report without a message.
  if (const auto id = certificate.subject_key_id()) report.hex(Level::Detail, role + " SKI: ", *id);
  if (const auto id = certificate.authority_key_id()) {
    report.hex(Level::Detail, role + " AKI: ", *id);
  }
}

Result<Bytes> find_issuer(const Certificate& signer, std::string_view folder, Report& report) {
  QOR_TRY(name, report.checked(kSodError, signer.issuer()));
  // A certificate without a subject key identifier is accepted, but any other error in reading one
  // ends the search.
  if (const auto id = signer.subject_key_id(); !id && id.error() != X509_EXTENSION_NOT_FOUND) {
    return fail(id.error());
  }
  describe_key_ids(signer, "Document Signing (DS) certificate", report);

  // An authority key identifier that cannot be had becomes an empty view, and find_csca() then
  // gets the issuer's name with no identifier.
  const Issuer issuer{name, signer.authority_key_id().value_or(ByteView{})};
  QOR_TRY(csca, find_csca(folder, issuer, report));
  report.blank(Level::Detail);
  report.line(Level::Detail, "Root CSCA certificate has been found");
  describe_key_ids(Certificate{csca}, "CSCA certificate", report);
  return std::move(csca);
}

Status check_chain(const Certificate& signer, std::string_view folder, Report& report) {
  // The bytes stay in this local for as long as the Certificate made from them is in use.
  QOR_TRY(csca_bytes, find_issuer(signer, folder, report));
  const Certificate csca{csca_bytes};
  const Status issued = signer.verify_signed_by(csca);
  if (!issued) {
    report.blank(Level::Result);
    report.line(
        Level::Result,
        "Document Signing (DS) certificate signature verification failed. Wrong signature!");
  }
  // Runs even when the signer's certificate has failed, so both faults reach the report. If both
  // signatures are wrong, the CSCA's status is the one returned, because a bad anchor is tested
  // first.
  if (!csca.verify_signed_by(csca)) {
    report.blank(Level::Result);
    report.line(Level::Result, "Root CSCA self signed certificate signature verification failed!");
    report.line(Level::Result, "Root CSCA have wrong signature! Compromised trust anchor!");
    return fail(MRTD_VERIFY_WRONG_CSCA_SIGNATURE);
  }
  if (!issued) return fail(MRTD_VERIFY_WRONG_DS_SIGNATURE);
  return {};
}

Status check_document(Channel& channel, std::string_view folder, Report& report, Verdict& verdict) {
  QOR_TRY(com, report.checked("Error while reading file from tag, Qor status is: ",
                              channel.read_file(kComFile)));
  QOR_TRY(sod_bytes, report.checked(kReadError, channel.read_file(kSodFile)));
  // The object is a view of sod_bytes, which must therefore stay in scope until the chain has been
  // checked.
  const SecurityObject sod{sod_bytes};

  QOR_TRY(groups_hold, groups_match(channel, com, sod, report));
  QOR_TRY(digest_holds, digest_matches(sod, report));
  QOR_TRY(signer, report.checked(kSodError, sod.signer_certificate()));
  QOR_CHECK(describe_key(signer, report));
  QOR_CHECK(describe_scheme(sod, report));

  // The first broken link names the fault, unless the chain has one of its own.
  Status integrity = check_signature(sod, report);
  // Later assignments win, so the link nearest the data names the fault. A wrong signature with a
  // wrong digest gives MRTD_WRONG_SOD_DATA; if a group fails as well, the status is
  // MRTD_EF_DG_WRONG_DATA.
  if (!digest_holds || channel.log().changed(kSodFile)) integrity = fail(MRTD_WRONG_SOD_DATA);
  if (!groups_hold) integrity = fail(MRTD_EF_DG_WRONG_DATA);
  // Set before check_chain(), which may return early; a document with an unknown issuer can thus
  // still show its integrity as good.
  verdict.document_integrity = integrity.has_value();
  QOR_CHECK(check_chain(signer, folder, report));
  verdict.csca_root_validity = true;
  // Comes after the second flag is set. With a broken digest and a good chain, the flags are false
  // and true, and the status is the integrity fault.
  QOR_CHECK(integrity);

  report.blank(Level::Result);
  report.line(Level::Result, "Document validity CONFIRMED");
  return {};
}

}  // namespace

Verdict validate(Channel& channel, std::string_view csca_folder, Report& report) {
  Verdict verdict;
  verdict.status = check_document(channel, csca_folder, report, verdict);
  return verdict;
}

}  // namespace qor::mrtd
