#include "base/file.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace qor {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// Unbuffered, so that no copy of a key file stays behind in the C library.
File open_file(const std::string& path, const char* mode) {
  File file{std::fopen(path.c_str(), mode), std::fclose};
  if (file) std::setvbuf(file.get(), nullptr, _IONBF, 0);
  return file;
}

// Why open_file() has just failed.
QOR_STATUS open_failure(QOR_STATUS when_missing) {
  return errno == ENOENT || errno == ENOTDIR ? when_missing : QOR_STATUS{QOR_FILE_SYSTEM_ERROR};
}

}  // namespace

Result<Bytes> read_file(const std::string& path, size_t max_size) {
  const File file = open_file(path, "rbe");
  if (!file) return fail(open_failure(QOR_FILE_NOT_EXISTS));
  Bytes contents;
  Secret<4096> chunk;
  while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
    if (count > max_size - contents.size()) return fail(QOR_MAX_SIZE_EXCEEDED);
    append(contents, at_most(chunk, count));
  }
  if (std::ferror(file.get()) != 0) return fail(QOR_FILE_SYSTEM_ERROR);
  return contents;
}

Status write_file(const std::string& path, ByteView contents) {
  File file = open_file(path, "wbe");
  if (!file) return fail(open_failure(QOR_FILE_SYSTEM_PATH_NOT_EXISTS));
  const bool written =
      contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1;
  if (std::fclose(file.release()) != 0 || !written) return fail(QOR_FILE_SYSTEM_ERROR);
  return {};
}

}  // namespace qor
