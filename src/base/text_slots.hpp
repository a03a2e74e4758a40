// Texts that the library owns and hands out by pointer.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <span>

namespace qor {

// A few process-wide buffers taken in turn. A text stays valid after the thread that asked for
// it ends, and until `Slots` more texts have been asked for; threads that ask at once write
// different buffers, and memory does not grow with the number of threads.
template <std::size_t Slots, std::size_t Size>
class TextSlots {
 public:
  std::span<char, Size> next() {
    return slots_[turn_.fetch_add(1, std::memory_order_relaxed) % Slots];
  }

 private:
  std::array<std::array<char, Size>, Slots> slots_{};
  std::atomic<std::size_t> turn_{0};
};

}  // namespace qor
