#pragma once

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace qor::test {

inline std::size_t open_descriptors() {
  return std::distance(std::filesystem::directory_iterator{"/proc/self/fd"}, {});
}

// Standard descriptors closed, as in a host started with "2>&-", until the end of the scope. What
// is written to them meanwhile goes nowhere, unless something else has been given their numbers.
class ClosedStreams {
 public:
  explicit ClosedStreams(std::initializer_list<int> streams) {
    std::fflush(stdout);
    std::fflush(stderr);
    for (const int stream : streams) {
      saved_.emplace_back(stream, fcntl(stream, F_DUPFD_CLOEXEC, 3));
      close(stream);
    }
  }
  ClosedStreams(const ClosedStreams&) = delete;
  ClosedStreams& operator=(const ClosedStreams&) = delete;
  ~ClosedStreams() {
    std::fflush(stdout);  // so that what was printed meanwhile is lost and not printed late
    for (const auto& [stream, copy] : saved_) {
      dup2(copy, stream);
      close(copy);
    }
    std::clearerr(stdout);
    std::clearerr(stderr);
  }

 private:
  std::vector<std::pair<int, int>> saved_;
};

// True for a descriptor that is open, above the standard ones and closed on exec.
inline bool is_private(int fd) {
  const int flags = fcntl(fd, F_GETFD);
  return fd > STDERR_FILENO && flags != -1 && (flags & FD_CLOEXEC) != 0;
}

}  // namespace qor::test
