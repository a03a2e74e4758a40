#include "link/tty_speed.hpp"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace qor::tty {

bool set_exact_speed(int fd, std::uint32_t bits_per_second) {
  termios2 settings{};
  if (ioctl(fd, TCGETS2, &settings) != 0) return false;
  settings.c_cflag = (settings.c_cflag & ~(CBAUD | CIBAUD)) | BOTHER;
  settings.c_ispeed = settings.c_ospeed = bits_per_second;
  return ioctl(fd, TCSETS2, &settings) == 0;
}

}  // namespace qor::tty
