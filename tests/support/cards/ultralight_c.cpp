/*
 * Adds to the Type 2 tag an authentication and a raw byte link to the card. Command 0x63 starts
 * await_frame, which takes a frame, sends what respond makes of it and waits again, until the exit
 * phrase comes. Pages open up only after the frames 1A and AF have succeeded, and a new 0x63
 * closes them.
 */
#include "support/cards/ultralight_c.hpp"

#include <algorithm>

namespace qor::test {
namespace {

constexpr std::size_t kKeyPage = 0x2C;
constexpr std::uint8_t kNak = 0x00;
constexpr std::uint8_t kAck = 0x0A;

// The data sheet's example.
const char* const kRndB = "51E764602678DF2B";
const char* const kExit = "'exit from transceive mode'";

// By a frame's first byte. There is no framing in transparent mode.
std::size_t frame_size(std::uint8_t first) {
  if (first == 'e') return bytes(kExit).size();
  if (first == 0xAF) return 17;
  return first == 0xA2 ? 6 : 2;
}

Data with_crc(const Data& answer) { return answer + crc_a(answer); }

}  // namespace

UltralightC::UltralightC() : Type2Tag{0x04, 144, 192} {
  set_pages(kKeyPage, bytes("'BREAKMEIFYOUCAN!'"));
}

void UltralightC::install(Firmware& firmware) {
  Type2Tag::install(firmware);
  firmware.on(0x63, [this, &firmware](const Call& call) {
    transparent = true;
    authenticated_ = false;
    firmware.answer(call);
    await_frame(firmware);
  });
}

Data UltralightC::key() const {
  // Each 8-byte half lies backwards in memory: the result is bytes 7 down to 0, then 15 down to 8.
  Data key = slice(memory, 4 * kKeyPage + 8, 8) + slice(memory, 4 * kKeyPage, 8);
  std::ranges::reverse(key);
  return key;
}

void UltralightC::await_frame(Firmware& firmware) {
  // The first byte alone tells how many follow, so it is fetched by itself: after A2 come 5 more.
  firmware.expect(1, [this, &firmware](const Data& first) {
    firmware.expect(frame_size(first[0]) - 1, [this, &firmware, first](const Data& rest) {
      if (first + rest == bytes(kExit)) {
        transparent = false;
        return firmware.send(bytes("'OK'"));
      }
      frames.push_back(first + rest);
      Data answer = respond(frames.back());
      if (tamper) tamper(answer);
      firmware.send(answer);
      await_frame(firmware);
    });
  });
}

Data UltralightC::respond(const Data& frame) {
  const CardCipher cipher = CardCipher::des(key());
  if (frame[0] == 0x1A) {
    // The vector runs on through the AF frame and its answer, so each new authentication must
    // start from an empty one.
    iv_.clear();
    return with_crc(Data{0xAF} + cipher.encrypt(bytes(kRndB), iv_));
  }
  if (frame[0] == 0xAF) {
    const Data plain = cipher.decrypt(slice(frame, 1, 16), iv_);
    authenticated_ = slice(plain, 8, 8) == rotated(bytes(kRndB));
    if (!authenticated_) return {kNak};
    return with_crc(Data{0x00} + cipher.encrypt(rotated(slice(plain, 0, 8)), iv_));
  }
  const std::size_t number = frame[1];
  if (authenticated_ && frame[0] == 0x30 && number < kKeyPage) {
    // Doubled without the key pages, so a read near the end goes on at page 0 and never shows the
    // key: page 43 gives 43, 0, 1 and 2.
    const Data readable = slice(memory, 0, 4 * kKeyPage);
    return with_crc(slice(readable + readable, 4 * number, 16));
  }
  if (authenticated_ && frame[0] == 0xA2 && 4 * number < memory.size()) {
    set_pages(number, slice(frame, 2, 4));
    return {kAck};
  }
  return {kNak};
}

}  // namespace qor::test
