// The bytes of the reader protocol. The host sends a 7-byte intro and perhaps a data block; the
// reader answers with 7-byte intros and perhaps a data block. Each ends in a checksum.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor {

// Each family names its own codes: constexpr Command kGetTime{0x31};
enum class Command : uint8_t {};

struct Request {
  Command code;
  uint8_t par0 = 0;
  uint8_t par1 = 0;
};

// A block's length, with its checksum, travels in one byte.
inline constexpr size_t kMaxBlockData = 254;

uint8_t xor_of(ByteView bytes, uint8_t start = 0);
// The exclusive-or plus 7.
uint8_t checksum(ByteView data);
// The data and then its checksum.
Bytes seal(ByteView data);
bool is_sealed(ByteView block);

// What goes out in pieces of at most `size` bytes. A reader that has taken one piece waits for the
// rest, so all of them are made before the first goes out: each piece with its checksum, or each
// after its one-byte length, for a size of at most 255.
std::vector<Bytes> sealed_pieces(ByteView bytes, size_t size);
std::vector<Bytes> counted_pieces(ByteView bytes, size_t size);

struct Intro {
  // The first and third byte of each kind of intro.
  struct Kind {
    uint8_t head;
    uint8_t trailer;
  };
  static constexpr Kind kCommand{0x55, 0xAA};
  static constexpr Kind kResponse{0xDE, 0xED};
  static constexpr Kind kAcknowledge{0xAC, 0xCA};
  static constexpr Kind kError{0xEC, 0xCE};
  static constexpr Kind kStillWorking{0xA1, 0x85};

  static Intro command(Request request, uint8_t length);

  bool is(Kind kind) const { return bytes[0] == kind.head && bytes[2] == kind.trailer; }
  bool is(Kind kind, Command of) const { return is(kind) && code() == of; }
  // Either of its marks, so that an intro with a damaged byte is still taken for that kind.
  bool has_mark_of(Kind kind) const { return bytes[0] == kind.head || bytes[2] == kind.trailer; }
  Command code() const { return Command{bytes[1]}; }
  // Of the block that follows, with its checksum; 0 for none.
  uint8_t length() const { return bytes[3]; }
  uint8_t val0() const { return bytes[4]; }
  uint8_t val1() const { return bytes[5]; }

  ByteArray<7> bytes{};
};

// How to take a still-working intro where the final answer is due.
enum class Final {
  Standard,  // as success; so is the acknowledge of a chained APDU
  Patient,   // wait for the next intro: for card writes and SAM operations
  Strict,    // as a malformed answer
};

// The reader's error code, or QOR_COMMUNICATION_ERROR unless this is an answer to `command`.
Status judge_first(const Intro& intro, Command command);
Status judge_final(const Intro& intro, Command command, Final final = Final::Standard);

}  // namespace qor
