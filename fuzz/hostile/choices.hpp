// The fuzzer's input as a series of decisions. Once it is used up, they are all 0.
#pragma once

#include <algorithm>

#include "support/data.hpp"

namespace qor::fuzz {

class Choices {
 public:
  explicit Choices(test::DataView input) : rest_(input) {}

  bool used_up() const { return rest_.empty(); }

  std::uint8_t byte() { return bytes(1)[0]; }

  // Mostly small, because most numbers are lengths, indexes and modes.
  std::uint32_t number() {
    const std::uint8_t first = byte();
    if (first < 0xF0) return first;
    std::uint32_t value = 0;
    for (const std::uint8_t next : bytes(first % 4 + 1)) value = value << 8 | next;
    return value;
  }

  test::Data bytes(std::size_t count) {
    test::Data taken = test::copy(rest_.first(std::min(count, rest_.size())));
    rest_ = rest_.subspan(taken.size());
    taken.resize(count);
    return taken;
  }

 private:
  test::DataView rest_;
};

}  // namespace qor::fuzz
