#include "base/text.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace qor {

std::string format(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  char* text = nullptr;
  const int length = vasprintf(&text, pattern, arguments);
  va_end(arguments);
  if (length < 0) throw std::bad_alloc{};
  const std::unique_ptr<char, decltype(&std::free)> owner{text, std::free};
  return {text, static_cast<std::size_t>(length)};
}

bool copy_text(std::string_view text, std::span<char> to) {
  if (to.empty()) return false;
  const std::size_t count = std::min(text.size(), to.size() - 1);
  if (count != 0) std::memmove(to.data(), text.data(), count);  // a field may be set from itself
  to[count] = '\0';
  return count == text.size();
}

std::string_view field_text(std::span<const char> field) {
  return {field.begin(), std::find(field.begin(), field.end(), '\0')};
}

}  // namespace qor
