#include "apps/javacard/signing.hpp"

#include "apps/javacard/abilities.hpp"
#include "apps/javacard/cache.hpp"
#include "apps/javacard/exchange.hpp"
#include "apps/javacard/keys.hpp"

uint8_t glob_sig[QOR_JC_MAX_ANSWER];
uint16_t glob_sig_len;

namespace qor::javacard {
namespace {

constexpr uint8_t kSign = 0x71;
constexpr uint8_t kMaxDigest = 7;
constexpr uint8_t kOneShotRsa = 0x10;  // in P2

constexpr Cache kSignature{glob_sig, glob_sig_len};

Status check_piece(ByteView data) {
  if (data.size() > kMaxPiece) return fail(QOR_APDU_PLAIN_TEXT_MAX_SIZE_EXCEEDED);
  return {};
}

Result<Header> opening_header(Signer signer, ByteView data) {
  if (signer.digest > kMaxDigest || signer.padding != 0 || signer.cipher > QOR_JC_CIPHER_ECDSA) {
    return fail(QOR_APDU_WRONG_SIGNING_ALGORITHM);
  }
  QOR_CHECK(check_key_index(signer.key_index));
  QOR_CHECK(check_piece(data));
  QOR_CHECK(check_algorithms(jc_type, signer.cipher, signer.digest, signer.padding));
  return Header{kSign, low_byte(signer.cipher << 4 | signer.key_index), signer.digest};
}

Result<uint16_t> collect(Reader& reader, Header header, ByteView data = {}) {
  QOR_TRY(signature, fetch(reader, header.with(kLast), kMaxAnswer, data));
  if (signature.empty()) return fail(QOR_COMMUNICATION_ERROR);
  kSignature.keep(signature);
  return glob_sig_len;
}

}  // namespace

Result<uint16_t> sign(Reader& reader, Signer signer, ByteView data) {
  glob_sig_len = 0;
  QOR_TRY(header, opening_header(signer, data));
  if (signer.cipher == QOR_JC_CIPHER_RSA) header.p2 |= kOneShotRsa;
  return collect(reader, header, data);
}

Status begin_signature(Reader& reader, Signer signer, ByteView data) {
  glob_sig_len = 0;
  QOR_TRY(header, opening_header(signer, data));
  return send(reader, header, data);
}

Status update_signature(Reader& reader, ByteView data) {
  glob_sig_len = 0;
  QOR_CHECK(check_piece(data));
  return send(reader, {kSign}, data);
}

Result<uint16_t> end_signature(Reader& reader) {
  glob_sig_len = 0;
  return collect(reader, {kSign});
}

QOR_STATUS refuse_signing(QOR_STATUS status) {
  glob_sig_len = 0;
  return status;
}

Status copy_signature(ByteSpan signature) {
  if (glob_sig_len == 0) return fail(QOR_APDU_JC_APP_BUFF_EMPTY);
  if (glob_sig_len > signature.size()) return fail(QOR_BUFFER_OVERFLOW);
  copy_bytes(kSignature.bytes(), signature);
  return {};
}

}  // namespace qor::javacard
