#include "apps/mrtd/report.hpp"

#include "base/hex.hpp"
#include "base/status_text.hpp"

namespace qor::mrtd {
namespace {

constexpr size_t kHexCapacity = 256;

}  // namespace

std::string abridged_hex(ByteView bytes, size_t capacity) {
  if (2 * bytes.size() < capacity) return to_hex(bytes);
  return to_hex(at_most(bytes, std::max<size_t>(capacity / 2, 2) - 2)) + "...";
}

void Report::line(Level level, std::string_view message, std::string_view value) {
  if (verbosity_ < static_cast<uint32_t>(level)) return;
  text_.append(message).append(value).append(separator_);
}

void Report::hex(Level level, std::string_view message, ByteView bytes) {
  line(level, message, abridged_hex(bytes, kHexCapacity));
}

void Report::status(Level level, std::string_view message, QOR_STATUS status) {
  line(level, message, status_string(status));
}

}  // namespace qor::mrtd
