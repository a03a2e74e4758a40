// For the exports that promise zeros in their outputs when they fail.
#pragma once

#include <algorithm>
#include <ranges>

#include "base/result.hpp"

namespace qor {

template <class Output>
void set_zero(Output& output) {
  if constexpr (std::ranges::range<Output>) {
    std::ranges::fill(output, 0);
  } else {
    output = 0;
  }
}

// Clears the outputs and passes the result on: `call zeroed(read(reader), a, b) -> a, b`.
template <class T, class... Outputs>
Result<T> zeroed(Result<T> result, Outputs&... outputs) {
  (set_zero(outputs), ...);
  return result;
}

}  // namespace qor
