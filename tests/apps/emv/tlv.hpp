#pragma once

#include <stdexcept>

#include "support/data.hpp"

namespace qor::test {

// An element with a short length, in the words of bytes().
inline std::string tlv(const std::string& tag, const std::string& value) {
  const std::size_t size = bytes(value).size();
  if (size > 127) throw std::length_error{"this needs a long length"};
  return tag + " " + hex(Data{static_cast<std::uint8_t>(size)}) + " " + value + " ";
}

}  // namespace qor::test
