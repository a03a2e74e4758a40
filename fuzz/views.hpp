// For the targets whose exports hand out pointers into their input.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>

#include <qor/status.h>

namespace qor::fuzz {

using Input = std::span<const std::uint8_t>;

inline void require_inside(Input input, Input part) {
  if (part.empty()) return;
  if (part.data() < input.data() || part.data() + part.size() > input.data() + input.size()) {
    std::abort();
  }
}

// Calls get(input, size, arguments..., &pointer, &size). Empty for a failure.
template <class Getter, class... Arguments>
Input checked_part(Input input, Getter get, Arguments... arguments) {
  const std::uint8_t* data = nullptr;
  std::uint32_t size = 0;
  if (get(input.data(), static_cast<std::int32_t>(input.size()), arguments..., &data, &size) !=
      QOR_OK) {
    return {};
  }
  require_inside(input, {data, size});
  return {data, size};
}

}  // namespace qor::fuzz
