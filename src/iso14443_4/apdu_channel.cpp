#include "iso14443_4/apdu_channel.hpp"

namespace qor {
namespace {

constexpr Command kApdu{0x94};
constexpr uint8_t kMoreFollows = 0x5A;  // in byte 5 of an intro, either way
constexpr size_t kMaxPiece = 256;
constexpr auto kUsualTimeout = 1000ms;
// Key generation on a card can take a minute.
constexpr auto kMaxWorkingTime = 5min;
// Enough for the longest response in the smallest frames of ISO/IEC 14443-4.
constexpr int kMaxResponseBlocks = 8192;

// This command alone has a 16-bit length. Only the first intro is acknowledged.
Status send_piece(Reader& reader, ByteView sealed, bool first, bool last) {
  const size_t length = sealed.size();
  const Request request{kApdu, low_byte(length >> 8), last ? uint8_t{0} : kMoreFollows};
  QOR_CHECK(first ? status_of(reader.begin(request, low_byte(length)))
                  : reader.port().write(Intro::command(request, low_byte(length)).bytes));
  return reader.port().write(sealed);
}

// Final::Patient would turn down the acknowledge that asks for the next piece.
Result<Intro> await_answer(Reader& reader) {
  const Deadline deadline{kMaxWorkingTime};
  while (!deadline.passed()) {
    QOR_TRY(intro, reader.read_final(kApdu));
    if (!intro.is(Intro::kStillWorking)) return intro;
  }
  return fail(QOR_TIMEOUT_ERR);
}

Result<ApduResponse> exchange(Reader& reader, const Result<Bytes>& command, size_t ne) {
  if (!command) return fail(command.error());
  QOR_TRY(bytes, transceive_raw(reader, *command));
  if (bytes.size() > ne + kStatusWordSize) return fail(QOR_BUFFER_SIZE_EXCEEDED);
  return decode_response(bytes);
}

}  // namespace

Result<ApduResponse> transceive(Reader& reader, const Apdu& apdu) {
  return exchange(reader, encode_apdu(apdu), apdu.ne);
}

Result<ApduResponse> transceive_extended(Reader& reader, const Apdu& apdu) {
  return exchange(reader, encode_extended_apdu(apdu), apdu.ne);
}

Result<Bytes> transceive_raw(Reader& reader, ByteView command, size_t limit) {
  QOR_TRY(intro, send_command_apdu(reader, command));
  return collect_response_apdu(reader, intro, limit);
}

Result<Intro> send_command_apdu(Reader& reader, ByteView command) {
  if (command.size() < kApduHeaderSize) return fail(QOR_PARAMETERS_ERROR);
  if (command.size() > kMaxCommandApdu) return fail(QOR_MAX_SIZE_EXCEEDED);
  const std::vector<Bytes> pieces = sealed_pieces(command, kMaxPiece);
  for (size_t index = 0;; ++index) {
    const bool last = index + 1 == pieces.size();
    QOR_CHECK(send_piece(reader, pieces[index], index == 0, last));
    static_cast<void>(reader.port().set_timeout(kApduTimeout));  // a dead link shows in the read
    Result<Intro> answer = await_answer(reader);
    static_cast<void>(reader.port().set_timeout(kUsualTimeout));
    if (!answer) return answer;
    // A response before the last piece would leave the rest to go out as a command of its own,
    // and an acknowledge after it announces no response block.
    if (answer->is(Intro::kResponse, kApdu) != last) return fail(QOR_COMMUNICATION_ERROR);
    if (last) return answer;
  }
}

Result<Bytes> collect_response_apdu(Reader& reader, Intro intro, size_t limit) {
  Bytes response;
  for (int blocks = 0; blocks < kMaxResponseBlocks; ++blocks) {
    if (intro.length() == 0) return fail(QOR_APDU_TRANSCEIVE_ERROR);
    QOR_TRY(block, reader.read_block(intro.length()));
    if (block.size() > limit - response.size()) break;
    append(response, block);
    if (intro.val1() != kMoreFollows) return response;
    QOR_TRY(next, reader.read_final(kApdu));
    // Only a response intro announces a block; a still-working one here brings none.
    if (next.is(Intro::kStillWorking, kApdu)) return fail(QOR_APDU_TRANSCEIVE_ERROR);
    if (!next.is(Intro::kResponse, kApdu)) return fail(QOR_COMMUNICATION_ERROR);
    intro = next;
  }
  return fail(QOR_MAX_SIZE_EXCEEDED);
}

}  // namespace qor
