// Texts in C buffers.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qor {

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// Copies as much as fits and always terminates it. False when something was cut.
bool copy_text(std::string_view text, std::span<char> to);

// The text of a fixed field, which need not have a terminator.
std::string_view field_text(std::span<const char> field);

inline bool contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

}  // namespace qor
