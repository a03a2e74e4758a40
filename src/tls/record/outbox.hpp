// The records that wait for the caller to send them.
#pragma once

#include <optional>

#include "base/clock.hpp"
#include "tls/record/byte_queue.hpp"

namespace qor::tls {

class Outbox : public ByteQueue {
 public:
  // After a record has failed its check: the queue must be fetched by this many whole seconds on.
  void set_release_time(std::chrono::seconds from_now) { release_time_ = second() + from_now; }

  // What may be sent: everything, or nothing once the release time has been missed.
  ByteView fetch() {
    if (release_time_ && *release_time_ < second()) return {};
    release_time_.reset();
    return view();
  }

 private:
  static std::chrono::seconds second() { return std::chrono::floor<std::chrono::seconds>(now()); }

  std::optional<std::chrono::seconds> release_time_;
};

}  // namespace qor::tls
