#pragma once

#include "core/reader.hpp"

namespace qor {

// Several lines about the reader, failed queries included. The text outlives the thread that
// asked and lasts for at least 15 more descriptions.
const char* describe_reader(Reader& reader);

}  // namespace qor
