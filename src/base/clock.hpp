// Every pause and time-out goes through here. Time-outs do not move with the wall clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace qor {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;
using Duration = std::chrono::microseconds;

// Monotonic time from an arbitrary start.
Duration now();

void pause(Duration duration);

// Milliseconds since the epoch, by the wall clock.
std::uint64_t wall_clock_ms();

// For tests: while set, a pause returns at once and moves now() on instead.
void skip_pauses(bool skip);

class Deadline {
 public:
  explicit Deadline(Duration from_now) : end_(now() + from_now) {}

  bool passed() const { return now() >= end_; }
  Duration left() const { return std::max(end_ - now(), Duration::zero()); }

 private:
  Duration end_;
};

}  // namespace qor
