// What one secure channel has delivered so far, as a digest for each file.
//
// It spares the validation a second reading of the zone and the face. It also ties the validation
// to what the application has seen: a chip could otherwise show a forged file first, and the
// genuine one when it is being checked.
#pragma once

#include <map>

#include "apps/mrtd/bac_crypto.hpp"
#include "apps/mrtd/lds.hpp"

namespace qor::mrtd {

class ReadLog {
 public:
  // The process keeps the log of the channel that read last. Any other channel's starts empty.
  static ReadLog of_channel(const Keys& keys);
  static void forget();

  void record(FileId file, ByteView contents);

  bool has(FileId file) const { return entries_.contains(file); }
  // Of the last reading; empty when there was none.
  ByteView sha256(FileId file) const { return has(file) ? entries_.at(file).sha256 : ByteView{}; }
  // Whether any two readings differed.
  bool changed(FileId file) const { return has(file) && entries_.at(file).changed; }

 private:
  struct Entry {
    Bytes sha256;
    bool changed = false;
  };

  void publish() const;

  Bytes channel_;  // a digest of its keys, which are not to outlive the session
  std::map<FileId, Entry> entries_;
};

}  // namespace qor::mrtd
