// Whole files of the host.
#pragma once

#include <string>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor {

// QOR_FILE_NOT_EXISTS when there is none, QOR_MAX_SIZE_EXCEEDED when it is longer than
// `max_size`, QOR_FILE_SYSTEM_ERROR when it cannot be opened or read.
Result<Bytes> read_file(const std::string& path, size_t max_size);

// QOR_FILE_SYSTEM_PATH_NOT_EXISTS when its folder is missing, QOR_FILE_SYSTEM_ERROR when opening,
// writing or closing it fails.
Status write_file(const std::string& path, ByteView contents);

}  // namespace qor
