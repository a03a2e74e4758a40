#include "base/helpers_api.hpp"

#include <cstdio>
#include <utility>

#include <qor/lowlevel/helpers.h>

#include "base/ascii.hpp"
#include "base/heap.hpp"
#include "base/hex.hpp"
#include "base/text.hpp"

uint8_t* test_ptr;
uint32_t test_ptr_size;

// The library's own log does not go through these: see base/log.hpp.
void dp(int, const char*, ...) {}
void dp_hex(int, const uint8_t*, size_t) {}
void dp_hex_eol(int, const uint8_t*, size_t) {}
void prn_modem_status() {}
void timespan_start() {}
void timespan_prn(const char*) {}
void bp() {}

namespace qor::helpers_api {

uint32_t version_number() {
  return QOR_VERSION_MAJOR | QOR_VERSION_MINOR << 8 | QOR_VERSION_PATCH << 16;
}

const char* version_text() { return QOR_VERSION_TEXT; }

void text_without_zeros(ByteView bytes, std::span<char> text) {
  std::string kept{as_text(bytes)};
  std::erase(kept, '\0');
  copy_text(kept, text);
}

void append_text(std::string_view text, ByteSpan bytes, uint32_t& length) {
  length += static_cast<uint32_t>(copy_bytes(as_bytes(text), bytes));
}

const uint8_t* hex_with_colons(ByteView bytes, std::span<char> text) {
  const ByteView fitting = at_most(bytes, text.size() / 3);
  copy_text(to_hex(fitting, LetterCase::Upper, ":"), text);
  return bytes.data() + fitting.size();
}

int parse_local_time(const char* text, const char* pattern, std::time_t& seconds) {
  std::tm time{};
  const ascii::CLocale c_locale;  // a ' in the pattern would group the digits as the locale does
  if (std::sscanf(text, pattern, &time.tm_year, &time.tm_mday, &time.tm_mon, &time.tm_hour,
                  &time.tm_min, &time.tm_sec) != 6 ||
      time.tm_year < 0 || time.tm_mon < 0) {
    return 1;
  }
  time.tm_year -= 1900;
  time.tm_mon -= 1;
  const std::time_t converted = std::mktime(&time);
  if (converted == -1) return 1;
  seconds = converted;
  return 0;
}

Status keep_test_buffer(ByteView bytes) {
  test_ptr_size = 0;
  heap_free(std::exchange(test_ptr, heap_copy(bytes)));
  test_ptr_size = static_cast<uint32_t>(bytes.size());
  return {};
}

}  // namespace qor::helpers_api
