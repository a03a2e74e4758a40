#include "base/status_text.hpp"

#include <cstdio>

#include <qor/status.h>

#include "base/names.hpp"

namespace qor {
namespace {

constexpr Name kStatuses[] = {
#include "names/QOR_STATUS_CODE.inc"
};

constexpr Name kSessionStatuses[] = {
#include "names/QOR_SESSION_STATUS_CODE.inc"
};

constexpr std::size_t kTextSize = 128;

const char* describe(std::span<const Name> names, uint32_t status, std::span<char> text) {
  std::snprintf(text.data(), text.size(), "[0x%02X (%i)] %s", status, static_cast<int>(status),
                find_name(names, status, "Undocumented error"));
  return text.data();
}

}  // namespace

const char* status_text(QOR_STATUS status) {
  thread_local char text[kTextSize];
  return describe(kStatuses, status, text);
}

const char* session_status_text(uint32_t status) {
  thread_local char text[kTextSize];
  return describe(kSessionStatuses, status, text);
}

}  // namespace qor
