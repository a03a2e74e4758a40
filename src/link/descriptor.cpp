#include "link/descriptor.hpp"

#include <cerrno>
#include <mutex>
#include <set>

#include <poll.h>
#include <unistd.h>

#include "base/file.hpp"

namespace qor {
namespace {

struct Tickets {
  std::mutex mutex;
  std::set<Ticket> valid;
  Ticket last = 0;
};

// Never destroyed: a host may close its readers from a destructor of its own.
Tickets& tickets() {
  static Tickets& all = *new Tickets;
  return all;
}

}  // namespace

Descriptor::Descriptor(int fd) : fd_(off_standard_streams(fd)) {}

Descriptor::~Descriptor() {
  if (fd_ >= 0) close(fd_);
}

bool wait_for(int fd, short events, const Deadline& deadline) {
  if (fd < 0) return true;  // poll() would ignore it; the call that follows reports it
  for (;;) {
    pollfd entry{.fd = fd, .events = events};
    const auto left = deadline.left().count();
    const timespec timeout{.tv_sec = left / 1'000'000, .tv_nsec = left % 1'000'000 * 1000};
    const int ready = ppoll(&entry, 1, &timeout, nullptr);
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

Ticket issue_ticket() {
  const std::lock_guard lock{tickets().mutex};
  return *tickets().valid.insert(++tickets().last).first;
}

bool is_valid(Ticket ticket) {
  const std::lock_guard lock{tickets().mutex};
  return tickets().valid.contains(ticket);
}

bool redeem(Ticket ticket) {
  const std::lock_guard lock{tickets().mutex};
  return tickets().valid.erase(ticket) != 0;
}

}  // namespace qor
