// Plays the application: makes up the arguments of one call, and releases them afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <qor/handle.h>
#include <qor/lowlevel/desfire_host.h>
#include <qor/lowlevel/ultralight_c_card.h>

#include "choices.hpp"

namespace qor::fuzz {

// The arguments ask for a buffer that no caller could have.
struct Unreasonable {};

class Caller {
 public:
  Caller(Choices& choices, QOR_HANDLE* handle) : choices_(choices), handle_(handle) {}
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;
  ~Caller() {
    while (!releases_.empty()) {
      releases_.back()();
      releases_.pop_back();
    }
  }

  QOR_HANDLE* handle() const { return handle_; }

  template <class T>
  T value() {
    if constexpr (std::is_arithmetic_v<T>) return static_cast<T>(choices_.number());
    return T{};
  }

  // Without a slash, so that as a path it stays in the current folder.
  const char* text() {
    const test::Data characters = choices_.bytes(choices_.number() % 2048);
    char* text = output<char>(characters.size() + 1);
    std::replace_copy(characters.begin(), characters.end(), text, '/', '_');
    return text;
  }

  // An allocation of its own, so that the sanitizer guards both ends.
  template <class T>
  T* output(long long count) {
    if (count < 0 || count > kMaxElements) throw Unreasonable{};
    return own(new T[count](), [](T* array) { delete[] array; });
  }

  template <class T>
  T* input(long long count) {
    T* array = output<T>(count);
    if constexpr (sizeof(T) == 1) std::ranges::copy(choices_.bytes(count), array);
    return array;
  }

  template <class T>
  T& object() {
    if constexpr (std::is_same_v<T, mifare_desfire_tag>) {
      return *own(mifare_desfire_tag_new(), mifare_desfire_tag_free);
    } else if constexpr (std::is_same_v<T, mifare_ultralight_tag>) {
      return *own(mifare_ultralight_tag_new(), mifare_ultralight_tag_free);
    } else if constexpr (std::is_same_v<T, mifare_desfire_key>) {
      constexpr mifare_desfire_key* (*kMakers[])(const uint8_t*) = {
          mifare_desfire_des_key_new, mifare_desfire_3des_key_new, mifare_desfire_3k3des_key_new,
          mifare_desfire_aes_key_new};
      return *own(kMakers[choices_.byte() % 4](input<uint8_t>(24)), mifare_desfire_key_free);
    } else {
      return *output<T>(1) = value<T>();
    }
  }

  template <class T>
  T*& heap() {
    return *own(output<T*>(1), [](T** buffer) { VXFree(*buffer); });
  }

 private:
  static constexpr long long kMaxElements = 1 << 17;

  template <class T, class Release>
  T* own(T* object, Release release) {
    releases_.emplace_back([=] { release(object); });
    return object;
  }

  Choices& choices_;
  QOR_HANDLE* handle_;
  std::vector<std::function<void()>> releases_;
};

struct Driver {
  const char* name;
  void (*call)(Caller&);
};

// The variants of one row of the export tables. Making one lists it in all().
struct Operation {
  explicit Operation(std::vector<Driver> its_variants) : variants(std::move(its_variants)) {
    all().push_back(this);
  }

  static std::vector<const Operation*>& all() {
    static std::vector<const Operation*> operations;
    return operations;
  }

  std::vector<Driver> variants;
};

}  // namespace qor::fuzz
