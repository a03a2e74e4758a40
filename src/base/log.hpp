// The diagnostic log. It prints only in a build with QOR_TRACE. Never pass it keys, PINs, card
// numbers or data blocks, which may hold them.
#pragma once

#include <cstdarg>
#include <cstdio>

namespace qor::log {

enum Level { kApi = 0, kList = 1, kPort = 6, kFtdi = 7, kDetail = 12 };

#ifdef QOR_TRACE
[[gnu::format(printf, 2, 3)]] inline void dp(Level level, const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  std::fprintf(stderr, "qor[%d] ", level);
  std::vfprintf(stderr, pattern, arguments);
  std::fputc('\n', stderr);
  va_end(arguments);
}
#else
[[gnu::format(printf, 2, 3)]] inline void dp(Level, const char*, ...) {}
#endif

}  // namespace qor::log
