// What one secure channel has delivered so far, as a digest for each file.
//
// It spares the validation a second reading of the zone and the face. It also ties the validation
// to what the application has seen: a chip could otherwise show a forged file first, and the
// genuine one when it is being checked.
#pragma once

#include <memory>

#include "apps/mrtd/bac_crypto.hpp"
#include "apps/mrtd/lds.hpp"
#include "core/reader.hpp"

namespace qor::mrtd {

class ReadLog {
 public:
  // The keys tell the channel, whichever copy of a handle they come with. Its log is kept until the
  // reader authenticates again or goes on to another channel, whatever other readers do meanwhile.
  static ReadLog of_channel(const Reader& reader, const Keys& keys);
  static void forget(const Reader& reader);

  void record(FileId file, ByteView contents);

  bool has(FileId file) const { return !sha256(file).empty(); }
  // Of the last reading; empty when there was none.
  Bytes sha256(FileId file) const;
  // Whether any two readings differed.
  bool changed(FileId file) const;

  struct Files;

 private:
  explicit ReadLog(std::shared_ptr<Files> files) : files_(std::move(files)) {}

  std::shared_ptr<Files> files_;
};

}  // namespace qor::mrtd
