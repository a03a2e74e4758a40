#include "base/clock.hpp"

#include <atomic>
#include <thread>

namespace qor {
namespace {

std::atomic<bool> skipping{false};
std::atomic<Duration::rep> skipped{0};

template <class Clock, class Unit>
Unit since_start() {
  return std::chrono::duration_cast<Unit>(Clock::now().time_since_epoch());
}

}  // namespace

Duration now() { return since_start<std::chrono::steady_clock, Duration>() + Duration{skipped}; }

void pause(Duration duration) {
  if (skipping) {
    skipped += duration.count();
  } else {
    std::this_thread::sleep_for(duration);
  }
}

std::uint64_t wall_clock_ms() {
  return since_start<std::chrono::system_clock, Milliseconds>().count();
}

void skip_pauses(bool skip) { skipping = skip; }

}  // namespace qor
