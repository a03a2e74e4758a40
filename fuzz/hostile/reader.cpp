/*
 * Answers the host with traffic made up from the fuzzer's choices. on_bytes() keeps the code and
 * block length of the latest command introduction, and speak() turns them and the next choices
 * into one move. All moves but silence, raw bytes and pieces go through send_sealed(), which
 * appends a correct checksum.
 */
#include "reader.hpp"

#include <utility>

#include "base/clock.hpp"

namespace qor::fuzz {

using test::Data;
using test::operator+;

void HostileReader::on_bytes(test::DataView data) {
  if (data.size() != 7 || data[0] != 0x55 || data[2] != 0xAA) return;
  command_ = data[1];
  block_due_ = data[3];
}

void HostileReader::speak() {
  enum Move { kSilence, kRaw, kRefusal, kWorking, kAcknowledge, kBlock, kPiece, kApdu, kOnlyIntro };
  const auto some_bytes = [this] { return choices_.bytes(choices_.byte() % 253); };
  const std::uint8_t block_due = std::exchange(block_due_, 0);
  const int move = choices_.byte() % 16;
  // Moves 7 to 15 all become an acknowledgement of the announced block, so that the host often
  // gets to send it. The exchange above has already cleared the length, so one command causes this
  // at most once.
  if (block_due != 0 && move >= kApdu) return send_intro(0xAC, command_, 0xCA, block_due);

  switch (move) {
    case kSilence:
      return pause(1min);
    case kRaw:
      return send(some_bytes());
    case kRefusal:
      return send_intro(0xEC, choices_.byte(), 0xCE, choices_.byte());
    case kWorking:
      return send_intro(0xA1, command_, 0x85, choices_.byte());
    case kAcknowledge:
      return send_intro(0xAC, command_, 0xCA, choices_.byte());
    case kBlock:
      return send_sealed(some_bytes());
    case kPiece: {
      const Data piece = some_bytes();
      return send(Data{0x00, static_cast<std::uint8_t>(piece.size())} + piece);
    }
    case kApdu:
      return respond(some_bytes() + Data{0x90, 0x00});
    case kOnlyIntro:
      return send_intro(0xDE, command_, 0xED, choices_.byte());
    default:
      return respond(choices_.bytes(choices_.byte() % 255));
  }
}

void HostileReader::send_intro(std::uint8_t head, std::uint8_t code, std::uint8_t trailer,
                               std::size_t length) {
  send_sealed(Data{head, code, trailer, static_cast<std::uint8_t>(length)} + choices_.bytes(2));
}

void HostileReader::respond(const Data& data) {
  // The announced length includes the checksum that send_sealed() adds: 3 bytes are announced as
  // 4. speak() keeps data to 254 bytes, so the sum still fits in one byte.
  send_intro(0xDE, command_, 0xED, data.empty() ? 0 : data.size() + 1);
  if (!data.empty()) send_sealed(data);
}

void HostileReader::send_sealed(const Data& data) { send(data + Data{test::frame_checksum(data)}); }

}  // namespace qor::fuzz
