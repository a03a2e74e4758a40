// Classes and case of characters as the C locale has them. Names, numbers and host names from
// callers and peers must read the same whatever locale the application has set, and the <cctype>
// functions and strcasecmp() follow it: in a Turkish locale 'I' is not the capital of 'i'.
#pragma once

#include <string_view>

#include <locale.h>

namespace qor::ascii {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_alpha(char c) { return is_upper(c) || is_lower(c); }
constexpr bool is_alnum(char c) { return is_alpha(c) || is_digit(c); }
// From the space to the tilde.
constexpr bool is_print(char c) { return c >= ' ' && c <= '~'; }

constexpr char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (to_lower(a[i]) != to_lower(b[i])) return false;
  }
  return true;
}

// Has the calling thread in the C locale while it lives, for library functions such as sscanf()
// that have no variant that takes a locale.
class CLocale {
 public:
  CLocale() : own_(newlocale(LC_ALL_MASK, "C", locale_t{})), saved_(uselocale(own_)) {}
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;
  ~CLocale() {
    uselocale(saved_);
    if (own_) freelocale(own_);
  }

 private:
  locale_t own_;  // none when it could not be made, and then the thread keeps its own
  locale_t saved_;
};

}  // namespace qor::ascii
