/*
 * Proves possession of the client's key by signing the handshake transcript, and checks such a
 * proof on a server. The signature comes from the context's own key or from the card, and both
 * ways end in the same message.
 */
#include "tls/handshake/certificate_verify.hpp"

#include <exception>

#include "base/byte_writer.hpp"
#include "tls/credentials.hpp"
#include "tls/gids.hpp"
#include "tls/handshake/message.hpp"
#include "tls/handshake/signatures.hpp"

namespace qor::tls {
namespace {

constexpr size_t kMaxSignatureSize = 256;

// Hashing may throw, and the handler around the whole body turns that into a status, so callers
// see only a Result.
Result<Bytes> card_input(ByteView transcript) try {
  return digest_info(kSha256, transcript);
} catch (const std::exception&) {
  return fail(CRYPTO_SUBSYS_HASHING_ERROR);
}

Result<Bytes> sign_on_card(ByteView transcript) {
  const auto input = card_input(transcript);
  // A failed digest is passed on as it is, without any command to the card.
  auto signature = input ? gids::sign(Reader::default_reader(), held_pin(), *input) : input;
  tls_qor_status = static_cast<int32_t>(code_of(signature));
  return signature;
}

}  // namespace

Result<Bytes> certificate_verify(const Context& context) {
  const ByteView transcript = context.negotiation.transcript;
  const bool on_card =
      !context.identity.rsa_key && globalCertificateType == QOR_TLS_CERTIFICATE_GIDS;
  QOR_TRY(signature, on_card ? sign_on_card(transcript) : sign(context, kSha256, transcript));
  // 256 bytes is the signature of a 2048-bit RSA key; a larger one fails the step.
  if (signature.empty() || signature.size() > kMaxSignatureSize) return fail(kFailed);
  return make_message(Message::CertificateVerify,
                      ByteWriter{}.u8(kSha256).u8(kRsaSignature).counted(2, signature));
}

Status on_certificate_verify(Context& context, ByteView body) {
  ByteReader bytes{body, kBadCertificate};
  QOR_TRY(proof, read_signed(bytes));
  if (proof.algorithm != kRsaSignature) return fail(kUnsupportedCertificate);
  Negotiation& agreed = context.negotiation;
  // A wrong signature, or one over MD5, does not fail the message. It only leaves the flag false,
  // so whoever needs a verified client must read the flag.
  agreed.client_verified =
      proof.hash_id != kMd5 &&
      peer_has_signed(context, proof.hash_id, proof.signature, agreed.transcript);
  return {};
}

}  // namespace qor::tls
