// Reads the files of a chip that has been authenticated.
#pragma once

#include "apps/mrtd/read_log.hpp"
#include "core/reader.hpp"
#include "iso14443_4/apdu.hpp"

namespace qor::mrtd {

// One command as it is. QOR_APDU_TRANSCEIVE_ERROR when the answer has no status word.
Result<ApduResponse> send_raw(Reader& reader, ByteView command);

class Channel {
 public:
  // The counter stays the caller's, and moves on with every message, whatever the outcome.
  Channel(Reader& reader, const Keys& keys, uint64_t& ssc)
      : reader_(reader), keys_(keys), ssc_(ssc), log_(ReadLog::of_channel(reader, keys)) {}

  // The chip's refusal is QOR_APDU_SW_TAG | SW.
  Result<Bytes> read_file(FileId id);

  const ReadLog& log() const { return log_; }

 private:
  Result<Bytes> send(const Apdu& command);
  Result<Bytes> read_chunk(size_t offset, size_t wanted);
  Result<Bytes> read_near(size_t offset, size_t count);
  Result<Bytes> read_far(size_t offset, size_t count);

  Reader& reader_;
  Keys keys_;
  uint64_t& ssc_;
  ReadLog log_;
};

}  // namespace qor::mrtd
