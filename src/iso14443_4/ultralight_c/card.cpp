/*
 * Speaks the card's own commands. Each frame goes out through exchange_with_card(), which also
 * insists on the exact length of the answer, so the reader must be in transparent mode before any
 * of them. The card's first byte decides between success and refusal, except in a read, which is
 * judged by its CRC.
 */
#include "iso14443_4/ultralight_c/card.hpp"

#include "iso14443_4/desfire_host/crc.hpp"
#include "iso14443_4/desfire_host/handshake.hpp"
#include "iso14443_4/transparent.hpp"

namespace qor::ultralight_c {
namespace {

constexpr uint8_t kAuthenticate = 0x1A;
constexpr uint8_t kRead = 0x30;
constexpr uint8_t kWrite = 0xA2;
constexpr uint8_t kAdditionalFrame = 0xAF;

constexpr uint8_t kAuthenticated = 0x00;
constexpr uint8_t kAck = 0x0A;

// The reader adds the CRC to what we send, but passes the card's on.
constexpr size_t kCrcSize = 2;
constexpr size_t kNonceSize = 8;
constexpr size_t kReadSize = 4 * kPageSize;

// The cryptogram of an answer that starts with `expected`.
Result<Bytes> authentication_step(Reader& reader, ByteView frame, uint8_t expected) {
  // Eleven bytes: the status, the cryptogram and the CRC. The exact count is what makes front()
  // and subspan() valid below.
  QOR_TRY(answer, exchange_with_card(reader, frame, 1 + kNonceSize + kCrcSize));
  if (answer.front() != expected) return fail(QOR_AUTH_ERROR);
  return to_bytes(ByteView{answer}.subspan(1, kNonceSize));
}

}  // namespace

Status authenticate(Reader& reader, const desfire_host::Key& key) {
  desfire_host::Handshake handshake{key, desfire_host::Scheme::New};
  QOR_TRY(challenge, authentication_step(reader, ByteArray<2>{kAuthenticate, 0}, kAdditionalFrame));
  QOR_TRY(response, handshake.respond(challenge, QOR_AUTH_ERROR));
  QOR_TRY(proof, authentication_step(reader, ByteWriter{}.u8(kAdditionalFrame).bytes(response),
                                     kAuthenticated));
  // The status byte alone is only the card's word. The proof shows that it has the key.
  if (!handshake.accepts(proof)) return fail(QOR_AUTH_ERROR);
  return {};
}

Status read_page(Reader& reader, uint8_t page, std::span<uint8_t, kPageSize> data) {
  QOR_TRY(answer, exchange_with_card(reader, ByteArray<2>{kRead, page}, kReadSize + kCrcSize));
  // The card's CRC also shows an answer that is not where it should be.
  const ByteView read = ByteView{answer}.first(kReadSize);
  if (!std::ranges::equal(desfire_host::crc_a(read), ByteView{answer}.last(kCrcSize))) {
    return fail(QOR_COMMUNICATION_ERROR);
  }
  // A read answers with four pages, 16 bytes, and `data` takes only the first, the page asked for.
  copy_bytes(read, data);
  return {};
}

Status write_page(Reader& reader, uint8_t page, FixedView<kPageSize> data) {
  // The acknowledge is one byte without a CRC, hence the count of 1.
  QOR_TRY(answer, exchange_with_card(reader, ByteWriter{}.u8(kWrite).u8(page).bytes(data), 1));
  if (answer.front() != kAck) return fail(QOR_WRITING_ERROR);
  return {};
}

// A read that gets less than its 18 bytes is not among the -1 cases: it stays
// QOR_COMMUNICATION_BREAK.
int outcome(const Status& status) {
  const QOR_STATUS code = code_of(status);
  return code == QOR_AUTH_ERROR || code == QOR_WRITING_ERROR ? -1 : static_cast<int>(code);
}

}  // namespace qor::ultralight_c
