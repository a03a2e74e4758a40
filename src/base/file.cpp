#include "base/file.hpp"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace qor {
namespace {

// Unbuffered, so that no copy of a key file stays behind in the C library.
File open_unbuffered(const std::string& path, Access access) {
  File file = open_file(path, access);
  if (file) std::setvbuf(file.get(), nullptr, _IONBF, 0);
  return file;
}

// Why open_file() has just failed.
QOR_STATUS open_failure(QOR_STATUS when_missing) {
  return errno == ENOENT || errno == ENOTDIR ? when_missing : QOR_STATUS{QOR_FILE_SYSTEM_ERROR};
}

}  // namespace

int off_standard_streams(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  const int error = errno;
  close(fd);
  errno = error;
  return moved;
}

File open_file(const std::string& path, Access access) {
  const bool reading = access == Access::Read;
  const int flags = reading ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
  const int fd = off_standard_streams(open(path.c_str(), flags | O_CLOEXEC, 0666));
  File file{fd >= 0 ? fdopen(fd, reading ? "rb" : "wb") : nullptr, std::fclose};
  if (fd >= 0 && !file) close(fd);
  return file;
}

Folder open_folder(const std::string& path) {
  const int fd = off_standard_streams(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Folder folder{fd >= 0 ? fdopendir(fd) : nullptr, closedir};
  if (fd >= 0 && !folder) close(fd);
  return folder;
}

Result<Bytes> read_file(const std::string& path, size_t max_size) {
  const File file = open_unbuffered(path, Access::Read);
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
  File file = open_unbuffered(path, Access::Write);
  if (!file) return fail(open_failure(QOR_FILE_SYSTEM_PATH_NOT_EXISTS));
  const bool written =
      contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1;
  if (std::fclose(file.release()) != 0 || !written) return fail(QOR_FILE_SYSTEM_ERROR);
  return {};
}

}  // namespace qor
