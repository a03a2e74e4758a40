// A record in words.
#pragma once

#include "base/bytes.hpp"

namespace qor::ndef {

inline constexpr const char* kNothingToDescribe = "MESSAGE NOT FOUND";

// `payload` is expanded. The text lasts until the next call, from any thread.
const char* describe(ByteView type, ByteView payload);

}  // namespace qor::ndef
