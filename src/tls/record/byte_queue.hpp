// Bytes that join at the back and leave at the front, in one contiguous buffer that is reused.
#pragma once

#include "base/bytes.hpp"

namespace qor::tls {

class ByteQueue {
 public:
  bool empty() const { return size() == 0; }
  size_t size() const { return end_ - begin_; }
  // Good until the queue next grows.
  ByteView view() const { return ByteView{storage_}.subspan(begin_, size()); }

  // Adds `count` bytes for the caller to fill in.
  ByteSpan extend(size_t count) {
    if (end_ + count > storage_.size()) make_room(count);
    end_ += count;
    return ByteSpan{storage_}.subspan(end_ - count, count);
  }

  void push(ByteView bytes) { copy_bytes(bytes, extend(bytes.size())); }

  void drop(size_t count) {
    begin_ += std::min(count, size());
    if (empty()) clear();
  }

  size_t pop(ByteSpan to) {
    const size_t count = copy_bytes(view(), to);
    drop(count);
    return count;
  }

  void clear() { begin_ = end_ = 0; }

 private:
  void make_room(size_t count) {
    if (begin_ != 0) std::memmove(storage_.data(), storage_.data() + begin_, size());
    end_ -= begin_;
    begin_ = 0;
    if (end_ + count > storage_.size()) storage_.resize(end_ + count);
  }

  Bytes storage_;
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace qor::tls
