#pragma once

#include <cstdint>

namespace qor::tty {

// Sets a speed that has no termios constant. In a file of its own, because the kernel's header for
// it cannot be included beside <termios.h>.
bool set_exact_speed(int fd, std::uint32_t bits_per_second);

}  // namespace qor::tty
