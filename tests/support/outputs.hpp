// Calls exports whose last two arguments are a pointer and a size, and gives one value to compare:
// the bytes, or the status.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <variant>

#include <qor/handle.h>
#include <qor/status.h>

#include "support/data.hpp"

namespace qor::test {

using BytesOrStatus = std::variant<Data, QOR_STATUS>;

// A size that any of the C API's size types takes without a cast.
inline std::uint16_t size_of(const Data& data) {
  if (data.size() > UINT16_MAX) throw std::length_error("size_of");
  return static_cast<std::uint16_t>(data.size());
}

// Throws when a failure leaves anything but null and 0.
template <class Byte, class Size, class Function, class... Arguments>
BytesOrStatus bytes_from(Function function, Arguments... arguments) {
  std::uint8_t stale = 0;
  Byte* data = &stale;
  Size size = 1;
  const QOR_STATUS status = function(arguments..., &data, &size);
  if (status != QOR_OK) {
    if (data || size != 0) throw std::logic_error("a failure left its outputs set");
    return status;
  }
  Data copied(data, data + size);
  if constexpr (!std::is_const_v<Byte>) VXFree(data);
  return copied;
}

// For a function that points into `input`.
template <class Function, class... Arguments>
BytesOrStatus part_of(const Data& input, Function function, Arguments... arguments) {
  return bytes_from<const std::uint8_t, std::uint32_t>(function, input.data(), size_of(input),
                                                       arguments...);
}

// For a function that allocates.
template <class Size = std::uint32_t, class Function, class... Arguments>
BytesOrStatus allocated_by(Function function, Arguments... arguments) {
  return bytes_from<std::uint8_t, Size>(function, arguments...);
}

}  // namespace qor::test
