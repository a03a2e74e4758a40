/*
 * Carries APDUs between callers' buffers and the reader in three forms: a command value with a
 * fixed response buffer, raw bytes with a response on the heap, and hex text. They differ in which
 * outputs are already set when a call fails.
 */
#include "iso14443_4/apdu_api.hpp"

#include <qor/apdu.h>

#include "base/heap.hpp"
#include "base/hex.hpp"
#include "base/text.hpp"

// Shared by all calls of transceive_hex: each success overwrites the text that the previous one
// returned.
char szRApdu[QOR_APDU_TEXT_SIZE];

namespace qor::apdu_api {
namespace {

static_assert(QOR_MAX_RESPONSE_APDU == kMaxResponseApdu);

constexpr size_t kMaxCommandText = 1024;
// Two digits for each byte, with one character kept for the terminator.
constexpr size_t kMaxTextResponse = (QOR_APDU_TEXT_SIZE - 1) / 2;

}  // namespace

Status transceive(Reader& reader, Encoder encode, const Apdu& apdu, ByteSpan response, uint32_t& ne,
                  std::span<uint8_t, kStatusWordSize> sw) {
  // A pointer without a length is a mistake too.
  if (apdu.data.empty() && apdu.data.data() != nullptr) return fail(QOR_PARAMETERS_ERROR);
  // A command that cannot be encoded leaves `ne` and `sw` untouched; they are cleared only after
  // this.
  QOR_TRY(command, encode(apdu));
  ne = 0;
  std::ranges::fill(sw, 0);
  QOR_TRY(bytes, transceive_raw(reader, command));
  QOR_TRY(answer, decode_response(bytes));
  // Length and status word are set before the size check, so a caller whose buffer is too small
  // still learns the size needed.
  ne = static_cast<uint32_t>(answer.data.size());
  copy_bytes(ByteView{bytes}.last(kStatusWordSize), sw);
  if (answer.data.size() > response.size()) return fail(QOR_BUFFER_SIZE_EXCEEDED);
  copy_bytes(answer.data, response);
  return {};
}

Status transceive_to_heap(Reader& reader, ByteView command, uint8_t*& response, uint32_t& size) {
  // Stays null on every failure, so only a success leaves a block to release.
  response = nullptr;
  QOR_TRY(intro, send_command_apdu(reader, command));
  size = 0;
  // This form alone keeps the long time-out, for the response and afterwards.
  static_cast<void>(reader.port().set_timeout(kApduTimeout));
  QOR_TRY(bytes, collect_response_apdu(reader, intro, kMaxResponseApdu));
  response = heap_copy(bytes);
  size = static_cast<uint32_t>(bytes.size());
  return {};
}

Result<char*> transceive_hex(Reader& reader, std::string_view command) {
  if (command.size() > kMaxCommandText) return fail(QOR_MAX_SIZE_EXCEEDED);
  QOR_TRY(bytes, transceive_raw(reader, from_hex(command), kMaxTextResponse));
  copy_text(to_hex(bytes), szRApdu);
  return szRApdu;
}

}  // namespace qor::apdu_api
