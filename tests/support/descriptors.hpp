#pragma once

#include <filesystem>

namespace qor::test {

inline std::size_t open_descriptors() {
  return std::distance(std::filesystem::directory_iterator{"/proc/self/fd"}, {});
}

}  // namespace qor::test
