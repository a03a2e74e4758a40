// Command exchanges with one reader. Nothing is retried: the first failure ends an exchange, and
// the next one begins by purging what was left over.
#pragma once

#include "base/byte_reader.hpp"
#include "base/byte_writer.hpp"
#include "core/frame.hpp"
#include "core/port.hpp"

namespace qor {

// The data of a command block. The exchange adds the checksum, and refuses more than kMaxBlockData
// bytes with QOR_PARAMETERS_ERROR before anything is sent.
using Block = ByteWriter;

struct Answer {
  Intro intro;
  Bytes data;  // without the checksum

  // Reading past the end is QOR_COMMUNICATION_ERROR.
  ByteReader fields() const& { return ByteReader{data}; }
};

// A view of a handle: cheap to make, and without state of its own beyond one switch.
class Reader {
 public:
  explicit Reader(QOR_HANDLE& handle) : handle_(handle) {}
  static Reader default_reader() { return Reader{_hnd_qor}; }

  // The same view, passing over card texts in front of each intro as a session does, for commands
  // that switch card reporting: a card may come just before the reader answers.
  Reader passing_card_texts() const {
    Reader passing{handle_};
    passing.passes_card_texts_ = true;
    return passing;
  }

  QOR_HANDLE& handle() const { return handle_; }
  Port port() const { return Port{handle_}; }

  // The four whole exchanges:

  // No block either way; the answer is in the intro.
  Result<Intro> command(Request request);
  // The reader answers with a block.
  Result<Answer> query(Request request);
  // We send a block.
  Status send(Request request, ByteView block, Final final = Final::Standard);
  // A block each way.
  Result<Answer> transact(Request request, ByteView block, Final final = Final::Standard);

  // Their steps, for streams and irregular commands. Whatever can fail for want of memory is made
  // before the first byte goes out: a reader that has taken part of a command waits for the rest.

  // Purges, sends the intro and reads the first answer. `length` is byte 3 as it is sent.
  Result<Intro> begin(Request request, uint8_t length = 0);
  // begin() and the block, whatever length the acknowledge asks for.
  Status begin_with_block(Request request, ByteView block);
  // The same for a block with its checksum.
  Status begin_with_sealed(Request request, ByteView sealed);
  // Seven bytes, not yet judged. Where card texts may come before them, those are kept for the
  // next poll.
  Result<Intro> read_intro();
  // Like read_intro(), but Final::Patient passes over still-working intros for up to two minutes.
  Result<Intro> await_intro(Command command, Final final);
  Result<Intro> read_final(Command command, Final final = Final::Standard);
  // `length` counts the checksum, so 0 is malformed.
  Result<Bytes> read_block(size_t length);
  // The block that `intro` announces.
  Result<Answer> read_answer(const Intro& intro);

 private:
  QOR_HANDLE& handle_;
  bool passes_card_texts_ = false;
};

}  // namespace qor
