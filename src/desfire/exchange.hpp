// A DESFire operation is one reader command. The firmware selects the application, authenticates,
// talks to the card and commits; the host only frames the request and takes the answer apart.
#pragma once

#include "core/reader.hpp"
#include "desfire/key.hpp"

namespace qor::desfire {

// The code of a DESFire operation in the intro of its command.
using DesfireReaderCommand = Command;

struct Frame {
  Request request;
  Bytes block;
};

// Adds the key's type to PAR0, and lays the block out as: key source, key index, key field,
// `fields`, the tail of a 3K3DES key, `iso_fields`.
Frame frame(Request request, const Key& key, ByteView fields = {}, ByteView iso_fields = {});

// The card's verdict, with which nearly every answer starts.
struct Report {
  static constexpr size_t kSize = 4;

  uint16_t card_status = 0;
  uint16_t exec_time = 0;

  bool succeeded() const { return card_status == CARD_OPERATION_OK; }
};

// The reader's final answer.
struct Reply {
  bool has_block = false;
  Bytes bytes;

  // QOR_PARAMETERS_ERROR without a block, which is how the reader rejects a request.
  Result<ByteReader> fields() const;
  Result<Report> report() const;
  // A report of failure and nothing else, where a success would have brought data.
  bool is_refusal() const;
  // What follows the report.
  ByteView data() const { return ByteView{bytes}.subspan(std::min(bytes.size(), Report::kSize)); }
};

// A frame without a block is an intro alone.
Result<Reply> exchange(Reader& reader, const Frame& frame);

// A write carries this much in its frame, and as much in each piece after it.
inline constexpr size_t kPieceSize = 160;

// After the frame, sends `rest` piece by piece as the reader asks for it. QOR_WRITING_ERROR when it
// stops asking and yet reports success.
Result<Reply> exchange_writing(Reader& reader, const Frame& frame, ByteView rest);

// Collects in `buffer` the pieces that come ahead of the answer. QOR_BUFFER_OVERFLOW when there is
// more than it holds, QOR_READING_ERROR when there is less and yet a report of success.
Result<Reply> exchange_reading(Reader& reader, const Frame& frame, ByteSpan buffer);

// For the operations whose answer is the report.
Result<Report> report_of(const Result<Reply>& reply);
Result<Report> run(Reader& reader, const Frame& frame);

}  // namespace qor::desfire
