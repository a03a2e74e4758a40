// One direction of the record layer (RFC 5246, 6.1): its current and its pending state.
#pragma once

#include <optional>

#include "tls/record/byte_queue.hpp"
#include "tls/record/protection.hpp"

namespace qor::tls {

struct RecordHeader {
  Content type;
  uint16_t version;
  uint16_t size;  // of the fragment

  size_t record_size() const { return kRecordHeaderSize + size; }
};

// Nothing while the bytes are too few.
std::optional<RecordHeader> read_record_header(ByteView bytes);

class Direction {
 public:
  // A whole record, added to a queue or on its own.
  Status seal(Content type, uint16_t version, ByteView content, ByteQueue& to);
  Result<Bytes> seal(Content type, uint16_t version, ByteView content);
  Result<ByteView> open(const RecordHeader& header, ByteView fragment);

  // Keys wait here until a ChangeCipherSpec passes in this direction.
  void prepare(Protection protection) { pending_ = std::move(protection); }
  bool prepared() const { return pending_.has_value(); }
  // kFailed when no keys wait.
  Status change_cipher();

  bool is_protected() const { return !std::holds_alternative<NoProtection>(current_); }
  uint64_t sequence() const { return sequence_; }
  // Of the newest keys, in use or not. Null unless they are for CBC.
  CbcProtection* cbc() { return std::get_if<CbcProtection>(pending_ ? &*pending_ : &current_); }

 private:
  Protection current_;
  std::optional<Protection> pending_;
  uint64_t sequence_ = 0;
};

}  // namespace qor::tls
