#include "link/tty.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <glob.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "base/log.hpp"
#include "base/text.hpp"
#include "link/tty_speed.hpp"

namespace qor::tty {
namespace {

constexpr std::pair<uint32_t, speed_t> kSpeeds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000}};

// The one speed of the readers that termios has no constant for.
constexpr uint32_t kExactSpeed = 250'000;
constexpr auto kWriteTimeout = 2000ms;

bool apply(int fd, termios settings, uint32_t bits_per_second) {
  const bool exact = bits_per_second == kExactSpeed;
  return cfsetspeed(&settings, exact ? B230400 : speed_constant(bits_per_second)) == 0 &&
         tcsetattr(fd, TCSANOW, &settings) == 0 && (!exact || set_exact_speed(fd, bits_per_second));
}

// Repeats `step` on what is left, until all is moved, the deadline passes or the port is gone.
template <class Step>
Result<size_t> transfer(int fd, short event, size_t size, const Deadline& deadline, Step step) {
  size_t done = 0;
  while (done < size && wait_for(fd, event, deadline)) {
    const ssize_t count = step(done);
    if (count > 0) {
      done += count;
    } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
      if (count < 0 && done == 0) return fail(QOR_COMMUNICATION_ERROR);
      break;
    } else if (deadline.passed()) {
      break;
    }
  }
  return done;
}

bool is_serial_port(const std::string& path) {
  constexpr std::string_view kKinds[] = {"/dev/ttyACM", "/dev/ttyUSB", "/dev/ttyS", "/dev/ttyAMA"};
  if (std::ranges::none_of(kKinds, [&](auto kind) { return contains(path, kind); })) return false;
  const Descriptor port{
      ::open(path.c_str(), O_RDONLY | O_EXCL | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
  termios settings{};
  return port && tcgetattr(port.get(), &settings) == 0;
}

}  // namespace

uint32_t speed_constant(uint32_t bits_per_second) {
  for (const auto& [speed, constant] : kSpeeds) {
    if (speed == bits_per_second) return constant;
  }
  log::dp(log::kPort, "get_linux_baudrate():> invalid baudrate!");
  return B50;
}

Descriptor open(const char* path, uint32_t bits_per_second) {
  Descriptor port{::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_SYNC | O_CLOEXEC)};
  termios settings{};
  if (!port || tcgetattr(port.get(), &settings) != 0) return {};

  settings = {.c_iflag = IGNPAR, .c_cflag = CS8 | CREAD | CLOCAL};
  settings.c_cc[VTIME] = 1;
  if (!apply(port.get(), settings, bits_per_second)) {
    std::perror("error");
    return {};
  }
  return port;
}

Status set_speed(int fd, uint32_t bits_per_second) {
  termios settings{};
  if (tcgetattr(fd, &settings) != 0 || !apply(fd, settings, bits_per_second)) {
    return fail(QOR_COMMUNICATION_ERROR);
  }
  return {};
}

Status set_rts(int fd, bool asserted) {
  int lines = 0;
  if (ioctl(fd, TIOCMGET, &lines) != 0) std::perror("setRTS(): TIOCMGET");
  lines = asserted ? lines | TIOCM_RTS : lines & ~TIOCM_RTS;
  if (ioctl(fd, TIOCMSET, &lines) != 0) {
    std::perror("setRTS(): TIOCMSET");
    return fail(QOR_COMMUNICATION_ERROR);
  }
  return {};
}

Result<uint32_t> available(int fd) {
  int count = 0;
  if (ioctl(fd, FIONREAD, &count) != 0) return fail(QOR_COMMUNICATION_ERROR);
  return static_cast<uint32_t>(count);
}

void flush(int fd) { tcflush(fd, TCIOFLUSH); }

void flush_input(int fd) { tcflush(fd, TCIFLUSH); }

Result<size_t> read(int fd, ByteSpan buffer, Milliseconds timeout) {
  if (timeout < kSlice) return size_t{0};
  return transfer(fd, POLLIN, buffer.size(), Deadline{timeout / kSlice * kSlice},
                  [&](size_t done) { return ::read(fd, &buffer[done], buffer.size() - done); });
}

Result<size_t> write(int fd, ByteView bytes) {
  return transfer(fd, POLLOUT, bytes.size(), Deadline{kWriteTimeout},
                  [&](size_t done) { return ::write(fd, &bytes[done], bytes.size() - done); });
}

std::vector<std::string> list_ports() {
  glob_t found{};
  const std::unique_ptr<glob_t, decltype(&globfree)> owner{&found, globfree};
  std::vector<std::string> ports;
  if (glob("/dev/tty*", 0, nullptr, &found) != 0) return ports;
  for (const char* name : std::span{found.gl_pathv, found.gl_pathc}) {
    const std::string path = name;
    if (ports.size() < kMaxPorts && path.size() <= kMaxPathLength && is_serial_port(path)) {
      ports.push_back(path);
    }
  }
  return ports;
}

}  // namespace qor::tty
