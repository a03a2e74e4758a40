#pragma once

#include "base/bytes.hpp"

namespace qor::crypto {

// For MACs and other secrets: the time taken depends on the sizes only.
bool constant_time_equal(ByteView a, ByteView b);

}  // namespace qor::crypto
