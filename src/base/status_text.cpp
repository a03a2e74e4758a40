#include "base/status_text.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include <qor/status.h>

#include "base/names.hpp"
#include "base/text.hpp"
#include "base/thread_texts.hpp"

namespace qor {
namespace {

constexpr Name kStatuses[] = {
#include "names/QOR_STATUS_CODE.inc"
};

constexpr Name kSessionStatuses[] = {
#include "names/QOR_SESSION_STATUS_CODE.inc"
};

constexpr const char* kUnnamed = "Undocumented error";

std::string describe(uint32_t status, const char* name) {
  return format("[0x%02X (%i)] %s", status, static_cast<int>(status), name);
}

// The text of a named code depends on nothing else, so it is made once and kept for good; only
// unnamed codes are written, each into the buffer of the thread that asks.
class StatusTexts {
 public:
  explicit StatusTexts(std::span<const Name> names) : names_{names} {
    texts_.reserve(names.size());
    for (const Name& name : names) texts_.push_back(describe(name.value, name.text));
  }

  const char* text(uint32_t status) {
    if (const std::string* named = named_text(status)) return named->c_str();
    return unnamed_.put(describe(status, kUnnamed));
  }

  std::string string(uint32_t status) const {
    const std::string* named = named_text(status);
    return named ? *named : describe(status, kUnnamed);
  }

 private:
  const std::string* named_text(uint32_t status) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i].value == status) return &texts_[i];
    }
    return nullptr;
  }

  std::span<const Name> names_;
  std::vector<std::string> texts_;
  ThreadTexts<48, 255> unnamed_;
};

StatusTexts& statuses() {
  static StatusTexts texts{kStatuses};
  return texts;
}

}  // namespace

const char* status_text(QOR_STATUS status) { return statuses().text(status); }

std::string status_string(QOR_STATUS status) { return statuses().string(status); }

const char* session_status_text(uint32_t status) {
  static StatusTexts texts{kSessionStatuses};
  return texts.text(status);
}

}  // namespace qor
