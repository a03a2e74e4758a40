// Every function that can fail returns a Result: its value, or the status that the C API reports.
#pragma once

#include <cstdint>

#include <tl/expected.hpp>

#include <qor/status.h>

namespace qor {

template <class T>
struct [[nodiscard]] Result : tl::expected<T, QOR_STATUS> {
  using tl::expected<T, QOR_STATUS>::expected;
  // `return QOR_NO_CARD;` from a Result<int> would be a success. Write `return fail(QOR_NO_CARD);`.
  Result(QOR_STATUS_CODE) = delete;
};

// Success is `return {};`.
using Status = Result<void>;

// A failure stays one: code 0 from outside (a reader's error intro) must not read as QOR_OK.
inline tl::unexpected<QOR_STATUS> fail(QOR_STATUS code) {
  return tl::unexpected<QOR_STATUS>{code != QOR_OK ? code : QOR_STATUS{QOR_COMMUNICATION_ERROR}};
}

template <class T>
QOR_STATUS code_of(const Result<T>& result) {
  return result ? QOR_STATUS{QOR_OK} : result.error();
}

// The outcome without the value.
template <class T>
Status status_of(const Result<T>& result) {
  if (!result) return fail(result.error());
  return {};
}

}  // namespace qor

// Returns the failure of a Result, or else declares `name` as its value.
#define QOR_TRY(name, ...)                                       \
  auto name##_result = (__VA_ARGS__);                            \
  if (!name##_result) return ::qor::fail(name##_result.error()); \
  auto& name = *name##_result /* NOLINT(bugprone-macro-parentheses): a declaration */

// Returns the failure of a Result whose value is not needed.
#define QOR_CHECK(...)                                    \
  do {                                                    \
    if (const auto checked_ = (__VA_ARGS__); !checked_) { \
      return ::qor::fail(checked_.error());               \
    }                                                     \
  } while (false)
