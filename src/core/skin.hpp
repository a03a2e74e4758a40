// What the generated forwarding functions are made of. api/README.md says how they behave.
#pragma once

#include <exception>
#include <iterator>
#include <optional>
#include <type_traits>

#include "base/heap.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "core/port_lock.hpp"
#include "core/reader.hpp"

namespace qor {

// What every export does on the way in.
class Guard {
 public:
  Guard(const char* logged_name, QOR_HANDLE* handle) : lock_(handle) {
    if (logged_name) log::dp(log::kApi, "API begin: %s()", logged_name);
  }

 private:
  PortLock lock_;
};

namespace skin {

template <class Count>
bool is_buffer(const void* data, Count count) {
  if constexpr (std::is_signed_v<Count>) {
    if (count < 0) return false;
  }
  return data || count == 0;
}

template <class T, class Count>
std::span<T> view(T* data, Count count) {
  if (!data || !is_buffer(data, count)) return {};
  return {data, static_cast<size_t>(count)};
}

inline std::optional<std::string_view> optional_text(const char* text) {
  if (!text) return std::nullopt;
  return text;
}

// A Result with a value has to say where the value goes, or drop it with qor::status_of().
inline QOR_STATUS status_of(const Status& status) { return code_of(status); }
inline QOR_STATUS status_of(QOR_STATUS status) { return status; }

template <class R, class T>
R value_or(const T& value, R) {
  return static_cast<R>(value);
}

template <class R, class T>
R value_or(const Result<T>& result, R failure) {
  if (!result) return failure;
  if constexpr (std::is_void_v<T>) {
    return R{};
  } else {
    return static_cast<R>(*result);
  }
}

// False when the value does not fit.
template <class To, class From>
bool store(To& to, const From& from) {
  using Plain = std::remove_cv_t<To>;
  if constexpr (requires { typename Plain::element_type; }) {
    if (!to.data()) return true;  // an optional output, or one of no elements
    if constexpr (std::is_same_v<typename Plain::element_type, char>) {
      return std::string_view{from}.size() < to.size() && copy_text(from, to);
    } else {
      if (std::size(from) > to.size()) return false;
      std::copy(std::begin(from), std::end(from), to.begin());
    }
  } else if constexpr (std::is_pointer_v<To> && std::is_const_v<To>) {
    if (to) store(*to, from);  // an optional output
  } else {
    to = static_cast<To>(from);
  }
  return true;
}

template <class To, class From>
bool store(To& to, const std::optional<From>& from) {
  return !from || store(to, *from);
}

template <class Pointer, class From>
Pointer to_heap(const From& from) {
  return reinterpret_cast<Pointer>(heap_copy(from));
}

}  // namespace skin
}  // namespace qor
