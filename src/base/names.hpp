// Looks a value up in one of the generated names/*.inc lists.
#pragma once

#include <cstdint>
#include <span>

namespace qor {

struct Name {
  std::uint32_t value;
  const char* text;
};

constexpr const char* find_name(std::span<const Name> names, std::uint32_t value,
                                const char* unknown) {
  for (const Name& name : names) {
    if (name.value == value) return name.text;
  }
  return unknown;
}

}  // namespace qor
