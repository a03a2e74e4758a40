#pragma once

#include "core/reader.hpp"

namespace qor {

// Several lines about the reader, failed queries included. Lasts until this thread's next call.
const char* describe_reader(Reader& reader);

}  // namespace qor
