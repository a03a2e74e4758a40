// Some operations open ports, send broadcasts or run programs. This target is linked with --wrap
// for those calls, so that whatever the arguments, the hostile reader is all that they can reach.
#include <cerrno>

#include <glob.h>

namespace {

int refuse() {
  errno = EACCES;
  return -1;
}

}  // namespace

extern "C" {
int __wrap_open() { return refuse(); }
int __wrap_socket() { return refuse(); }
int __wrap_glob() { return GLOB_NOMATCH; }
int __wrap_posix_spawnp() { return EACCES; }
}
