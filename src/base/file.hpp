// Files and folders of the host.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <dirent.h>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor {

// A host started with a standard stream closed gives that number out next, and then what anybody
// prints would go into our port or file. So every descriptor the library opens passes through
// here: takes `fd` over, failed or not, and moves it above 2 (close-on-exec) if it is not. -1 when
// it was, or when no number above 2 is free.
int off_standard_streams(int fd);

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;
using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

enum class Access { Read, Write };

// Null with errno set when it cannot be opened. Writing creates or truncates it.
File open_file(const std::string& path, Access access);
Folder open_folder(const std::string& path);

// QOR_FILE_NOT_EXISTS when there is none, QOR_MAX_SIZE_EXCEEDED when it is longer than
// `max_size`, QOR_FILE_SYSTEM_ERROR when it cannot be opened or read.
Result<Bytes> read_file(const std::string& path, size_t max_size);

// QOR_FILE_SYSTEM_PATH_NOT_EXISTS when its folder is missing, QOR_FILE_SYSTEM_ERROR when opening,
// writing or closing it fails.
Status write_file(const std::string& path, ByteView contents);

}  // namespace qor
