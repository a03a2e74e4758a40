// Structs that are handed to a C caller.
#pragma once

#include <cstdlib>
#include <new>

namespace qor {

// All zeros, and to be released with free(). Throws std::bad_alloc.
template <class T>
T* new_c_record() {
  auto* record = static_cast<T*>(std::calloc(1, sizeof(T)));
  if (!record) throw std::bad_alloc{};
  return record;
}

}  // namespace qor
