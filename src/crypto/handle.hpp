// Lets a header own a libcrypto object without naming its type.
#pragma once

#include <memory>

namespace qor::crypto {

using OpaqueHandle = std::unique_ptr<void, void (*)(void*)>;

inline OpaqueHandle no_handle() { return {nullptr, nullptr}; }

}  // namespace qor::crypto
