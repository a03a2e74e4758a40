#pragma once

#include "core/reader.hpp"

namespace qor {

// Several lines about the reader, failed queries included. The text outlives the thread that
// asked and lasts for at least 15 more descriptions.
// A null handle fails each query with QOR_DEVICE_WRONG_HANDLE.
const char* describe_reader(QOR_HANDLE* handle);

}  // namespace qor
